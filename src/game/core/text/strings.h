/*
 * Names each text by a constant, so that the compiler catches a misspelt name in the calling code.
 * An Entry holds only a key; the wording sits in a table that LoadFromJson fills and the call
 * operator reads, so a language must be loaded before the first call or the result is empty. The
 * compiler does not check the keys themselves: one that a document spells differently still
 * compiles and gives an empty text. A new text therefore needs a constant here and the same key in
 * each language's document.
 */
#pragma once

#include <string>
#include <string_view>

// The translatable texts that code puts on screen: `Strings::Claim()`. The wording is in
// assets/lang, one document a language.
namespace game::Strings {

// One text of the table. Calling it gives the wording in the current language, which is empty when
// that language's document lacks the key.
struct Entry {
    // Only a view, so the characters must outlive the entry. The constants below use string
    // literals, which last for the whole run.
    std::string_view key;

    // Looks the key up anew at each call and returns a copy. A text fetched before LoadFromJson
    // keeps the old wording, so whatever shows it has to ask again after a change of language.
    std::string operator()() const;
};

// Replaces the whole table; nothing of the previous language is kept.
void LoadFromJson(std::string_view json);

// Built at compile time and shared by the source files that include the header, so a constant can
// be used at any point of the start-up; only the call needs the loaded table. A key is usually the
// name with a small first letter, but In, PVETakeback and RechargesBattery depart from that.
inline constexpr Entry All{"all"};
inline constexpr Entry Any{"any"};
// These three keys are alike up to their last words, and the lookup compares whole keys, so a slip
// in the ending finds another text or none.
inline constexpr Entry AnyClubMemberAddsToTheScoreWhenTheyOpenASafe{
    "anyClubMemberAddsToTheScoreWhenTheyOpenASafe"};
inline constexpr Entry AnyClubMemberAddsToTheScoreWhenTheyWinAPVPFight{
    "anyClubMemberAddsToTheScoreWhenTheyWinAPVPFight"};
inline constexpr Entry AnyClubMemberAddsToTheScoreWhenTheyWinAPVEFight{
    "anyClubMemberAddsToTheScoreWhenTheyWinAPVEFight"};
inline constexpr Entry Assign{"assign"};
inline constexpr Entry AssignAGoon{"assignAGoon"};
inline constexpr Entry At{"at"};
inline constexpr Entry AttackedYou{"attackedYou"};
inline constexpr Entry AutoEquip{"autoEquip"};
inline constexpr Entry AutoUnequip{"autoUnequip"};
inline constexpr Entry BattleAbnormalities{"battleAbnormalities"};
// Singular and plural are two keys, here and for the other safes. The call takes no count, so the
// caller chooses between them, and a language can give each its own form.
inline constexpr Entry BetterGoonSafe{"betterGoonSafe"};
inline constexpr Entry BetterGoonSafes{"betterGoonSafes"};
inline constexpr Entry BetterItemSafe{"betterItemSafe"};
inline constexpr Entry BetterItemSafes{"betterItemSafes"};
inline constexpr Entry BossKeepAnEyeOnUs{"bossKeepAnEyeOnUs"};
// Pvp has small letters here, but the fight key above has PVP. Case counts in the lookup, so each
// spelling must stay as the documents have it.
inline constexpr Entry BossPvpChargeIsFullNow{"bossPvpChargeIsFullNow"};
inline constexpr Entry BronzeSafe{"bronzeSafe"};
inline constexpr Entry BronzeSafes{"bronzeSafes"};
inline constexpr Entry BuildingResume{"buildingResume"};
inline constexpr Entry BuildingResumes{"buildingResumes"};
inline constexpr Entry BusinessBackToNormal{"businessBackToNormal"};
inline constexpr Entry BusinessBooming{"businessBooming"};
inline constexpr Entry BusinessShutDown{"businessShutDown"};
inline constexpr Entry BusinessUp{"businessUp"};
inline constexpr Entry Buy{"buy"};
inline constexpr Entry BuyFor{"buyFor"};
// The amount is part of the key, so another quantity needs an entry of its own; the call fills
// nothing in.
inline constexpr Entry Buy1For{"buy1For"};
inline constexpr Entry Buy10For{"buy10For"};
inline constexpr Entry By{"by"};
inline constexpr Entry Cash{"cash"};
inline constexpr Entry CashLimitReached{"cashLimitReached"};
inline constexpr Entry Charge{"charge"};
inline constexpr Entry Charges{"charges"};
// The key reads like an English sentence, but the screen shows what the document says. Rewording
// it there needs no change here, and the key is never used as a fallback for a missing text.
inline constexpr Entry ChargesAreFullFightAgainstOtherPlayersToSpendThem{
    "chargesAreFullFightAgainstOtherPlayersToSpendThem"};
inline constexpr Entry ChestItems{"chestItems"};
inline constexpr Entry ChestWear{"chestWear"};
inline constexpr Entry CityManager{"cityManager"};
inline constexpr Entry Claim{"claim"};
inline constexpr Entry ClaimYourDailyLoginReward{"claimYourDailyLoginReward"};
// A whole text to itself and not Claim with an ending added, since languages form such words
// differently.
inline constexpr Entry Claimed{"claimed"};
inline constexpr Entry ClaimIn{"claimIn"};
inline constexpr Entry ClaimReward{"claimReward"};
inline constexpr Entry CleaningTheStreets{"cleaningTheStreets"};
inline constexpr Entry ClubId{"clubId"};
inline constexpr Entry ClubLevel{"clubLevel"};
inline constexpr Entry ClubMessage{"clubMessage"};
inline constexpr Entry ClubNote{"clubNote"};
inline constexpr Entry CoLeader{"coLeader"};
inline constexpr Entry ComeBackTomorrowForMore{"comeBackTomorrowForMore"};
inline constexpr Entry ComingSoon{"comingSoon"};
inline constexpr Entry Common{"common"};
inline constexpr Entry CongratulationsOnFinishingYourClubMission{
    "congratulationsOnFinishingYourClubMission"};
inline constexpr Entry ConsumableSafe{"consumableSafe"};
inline constexpr Entry ConsumableSafes{"consumableSafes"};
inline constexpr Entry DailyOffer{"dailyOffer"};
inline constexpr Entry Defeat{"defeat"};
inline constexpr Entry Diamond{"diamond"};
inline constexpr Entry Diamonds{"diamonds"};
inline constexpr Entry DiamondSafe{"diamondSafe"};
inline constexpr Entry DiamondSafes{"diamondSafes"};
inline constexpr Entry Draw{"draw"};
inline constexpr Entry EnterTheNameOrIdOfThePlayerAndPressSearch{
    "enterTheNameOrIdOfThePlayerAndPressSearch"};
inline constexpr Entry Epic{"epic"};
inline constexpr Entry FightClub{"fightClub"};
inline constexpr Entry FinishAllToClaim{"finishAllToClaim"};
inline constexpr Entry FinishMissions{"finishMissions"};
inline constexpr Entry ForEveryClubMember{"forEveryClubMember"};
inline constexpr Entry Full{"full"};
inline constexpr Entry FundsLost{"fundsLost"};
inline constexpr Entry Global{"global"};
inline constexpr Entry GoldSafe{"goldSafe"};
inline constexpr Entry GoldSafes{"goldSafes"};
inline constexpr Entry Goon{"goon"};
inline constexpr Entry GoonArrested{"goonArrested"};
inline constexpr Entry Goons{"goons"};
inline constexpr Entry GoonAbnormalities{"goonAbnormalities"};
inline constexpr Entry Goonabolic{"goonabolic"};
inline constexpr Entry GotIt{"gotIt"};
inline constexpr Entry HeadItems{"headItems"};
inline constexpr Entry HeadWear{"headWear"};
// The plural is in the first word, so these pairs differ in the middle of the key and not by a
// final s as the safes do.
inline constexpr Entry HourOfCash{"hourOfCash"};
inline constexpr Entry HoursOfCash{"hoursOfCash"};
inline constexpr Entry HourOfTorches{"hourOfTorches"};
inline constexpr Entry HoursOfTorches{"hoursOfTorches"};
inline constexpr Entry Illegal{"illegal"};
// The underscore belongs to the key and must match the documents. Dropping it on one side only
// would make the lookup miss.
inline constexpr Entry In{"_in"};
inline constexpr Entry InappropriateGoonNames{"inappropriateGoonNames"};
inline constexpr Entry InviteOnly{"inviteOnly"};
inline constexpr Entry Item{"item"};
inline constexpr Entry Items{"items"};
inline constexpr Entry ItWasADraw{"itWasADraw"};
inline constexpr Entry JailBailout{"jailBailout"};
inline constexpr Entry JailBailouts{"jailBailouts"};
inline constexpr Entry JoinAClub{"joinAClub"};
inline constexpr Entry JoinOurChat{"joinOurChat"};
inline constexpr Entry Leader{"leader"};
inline constexpr Entry Legal{"legal"};
inline constexpr Entry Legendary{"legendary"};
inline constexpr Entry LegItems{"legItems"};
inline constexpr Entry LegWear{"legWear"};
inline constexpr Entry LesserGoonSafe{"lesserGoonSafe"};
inline constexpr Entry LesserGoonSafes{"lesserGoonSafes"};
inline constexpr Entry LesserItemSafe{"lesserItemSafe"};
inline constexpr Entry LesserItemSafes{"lesserItemSafes"};
// Level, Levels and the short Lvl are independent keys: changing the wording of one leaves the
// others as they are.
inline constexpr Entry Level{"level"};
inline constexpr Entry Levels{"levels"};
// One whole phrase for each kind of thing to level up, so that a language can bend the noun and
// order the words as its grammar asks.
inline constexpr Entry LevelUpAnyBuilding{"levelUpAnyBuilding"};
inline constexpr Entry LevelUpAnyGoon{"levelUpAnyGoon"};
inline constexpr Entry LevelUpAnyItem{"levelUpAnyItem"};
inline constexpr Entry LevelledUp{"levelledUp"};
inline constexpr Entry Loading{"loading"};
inline constexpr Entry LoadingFailed{"loadingFailed"};
inline constexpr Entry LoadingSpecialOffers{"loadingSpecialOffers"};
inline constexpr Entry Local{"local"};
inline constexpr Entry Lvl{"lvl"};
inline constexpr Entry MakeAnAttackTeam{"makeAnAttackTeam"};
inline constexpr Entry ManagerName{"managerName"};
inline constexpr Entry ManagerFor{"managerFor"};
inline constexpr Entry Maxed{"maxed"};
inline constexpr Entry MaxedOut{"maxedOut"};
inline constexpr Entry MeldACard{"meldACard"};
inline constexpr Entry MeldCards{"meldCards"};
inline constexpr Entry Member{"member"};
inline constexpr Entry Min{"min"};
inline constexpr Entry MinRating{"minRating"};
inline constexpr Entry MissionInfo{"missionInfo"};
inline constexpr Entry NoNewMail{"noNewMail"};
inline constexpr Entry NotEnoughCards{"notEnoughCards"};
inline constexpr Entry OffensiveName{"offensiveName"};
inline constexpr Entry OffensiveMessageOrNote{"offensiveMessageOrNote"};
inline constexpr Entry Officer{"officer"};
inline constexpr Entry OfflineCashGenerationIsFull{"offlineCashGenerationIsFull"};
inline constexpr Entry Ok{"ok"};
inline constexpr Entry Oops{"oops"};
// As with Buy1For and Buy10For, the 1 and the 10 are fixed in the key.
inline constexpr Entry Open1{"open1"};
inline constexpr Entry Open10{"open10"};
inline constexpr Entry OpenSafes{"openSafes"};
// A key of its own and not a prefix that gets completed. The lookup is exact, so the Goons and
// Items texts below do not fall back to this one when a document lacks them.
inline constexpr Entry OpenSafesToGain{"openSafesToGain"};
inline constexpr Entry OpenSafesToGainGoons{"openSafesToGainGoons"};
inline constexpr Entry OpenSafesToGainItems{"openSafesToGainItems"};
inline constexpr Entry OpenSafesToGet{"openSafesToGet"};
inline constexpr Entry OpenToAll{"openToAll"};
inline constexpr Entry OtherItems{"otherItems"};
inline constexpr Entry PleaseTryAgainLater{"pleaseTryAgainLater"};
inline constexpr Entry PlayerId{"playerId"};
inline constexpr Entry ProgressToNextCity{"progressToNextCity"};
inline constexpr Entry Purchased{"purchased"};
// All the leading capitals become small in the key: pveTakeback, not pVETakeback. There is no
// plural entry, unlike for JailBailout and Recharge.
inline constexpr Entry PVETakeback{"pveTakeback"};
inline constexpr Entry Recall{"recall"};
inline constexpr Entry Recharge{"recharge"};
inline constexpr Entry Recharges{"recharges"};
// The name has an s after Recharge that the key lacks. Renaming the constant touches only its
// callers, while changing the key touches the language documents.
inline constexpr Entry RechargesBattery{"rechargeBattery"};
inline constexpr Entry Refresh{"refresh"};
inline constexpr Entry RequestOnly{"requestOnly"};
inline constexpr Entry RequestSent{"requestSent"};
inline constexpr Entry Safes{"safes"};
inline constexpr Entry Sell{"sell"};
inline constexpr Entry SellACard{"sellACard"};
inline constexpr Entry SellCards{"sellCards"};
inline constexpr Entry SemiLegal{"semiLegal"};
inline constexpr Entry SilverSafe{"silverSafe"};
inline constexpr Entry SilverSafes{"silverSafes"};
inline constexpr Entry Slot{"slot"};
inline constexpr Entry SlotsMustBeOccupied{"slotsMustBeOccupied"};
inline constexpr Entry SomethingsWrong{"somethingsWrong"};
inline constexpr Entry SpendAConsumable{"spendAConsumable"};
inline constexpr Entry SpendConsumables{"spendConsumables"};
inline constexpr Entry SpendDiamonds{"spendDiamonds"};
inline constexpr Entry StarUp{"starUp"};
inline constexpr Entry SuccessfullyPurchased{"successfullyPurchased"};
inline constexpr Entry TakeMeThere{"takeMeThere"};
inline constexpr Entry ThisPackageContains{"thisPackageContains"};
inline constexpr Entry ThisPlayerIsAlreadyInYourClub{"thisPlayerIsAlreadyInYourClub"};
inline constexpr Entry Torch{"torch"};
inline constexpr Entry Torches{"torches"};
inline constexpr Entry TotalCharges{"totalCharges"};
inline constexpr Entry Uncommon{"uncommon"};
inline constexpr Entry Unlocked{"unlocked"};
inline constexpr Entry UpdatesIn{"updatesIn"};
inline constexpr Entry Upgrade{"upgrade"};
inline constexpr Entry UpgradesBackToNormal{"upgradesBackToNormal"};
inline constexpr Entry UpgradesCheaper{"upgradesCheaper"};
inline constexpr Entry Vacant{"vacant"};
inline constexpr Entry Victory{"victory"};
inline constexpr Entry WatchAnAd{"watchAnAd"};
inline constexpr Entry WatchFreeDiamondsAd{"watchFreeDiamondsAd"};
inline constexpr Entry WatchFreeDiamondsAds{"watchFreeDiamondsAds"};
inline constexpr Entry WatchFreeSafeAd{"watchFreeSafeAd"};
inline constexpr Entry WatchFreeSafeAds{"watchFreeSafeAds"};
inline constexpr Entry Weapons{"weapons"};
inline constexpr Entry WeAreReadyToFight{"weAreReadyToFight"};
inline constexpr Entry Week{"week"};
inline constexpr Entry WeeklyOffer{"weeklyOffer"};
inline constexpr Entry WeNeedYouBack{"weNeedYouBack"};
// Three full texts: the policy, the terms, and both together. The third is looked up on its own,
// so new wording in one of the first two has to be repeated in it by hand.
inline constexpr Entry WeVeUpdatedOurPrivacyPolicy{"weVeUpdatedOurPrivacyPolicy"};
inline constexpr Entry WeVeUpdatedOurTermsOfService{"weVeUpdatedOurTermsOfService"};
inline constexpr Entry WeVeUpdatedOurTermsOfServicePrivacyPolicy{
    "weVeUpdatedOurTermsOfServicePrivacyPolicy"};
inline constexpr Entry WinFightsPveOrPvp{"winFightsPveOrPvp"};
inline constexpr Entry WorkingAt{"workingAt"};
inline constexpr Entry Xp{"xp"};
inline constexpr Entry YouDoNotHaveEnoughCardsOfThatRarityToStarUp{
    "youDoNotHaveEnoughCardsOfThatRarityToStarUp"};
// Youve has a small v where the WeVe keys have a capital one, and a key with the other spelling
// would not be found.
inline constexpr Entry YouveAlreadyJoinedAClubTodayTryAgainIn{
    "youveAlreadyJoinedAClubTodayTryAgainIn"};
inline constexpr Entry YouGot{"youGot"};
inline constexpr Entry YouLost{"youLost"};
inline constexpr Entry YouWillGet{"youWillGet"};
inline constexpr Entry YouWon{"youWon"};

}  // namespace game::Strings
