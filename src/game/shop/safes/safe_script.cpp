/*
 * Runs one kind of safe in the shop: its stock, price, badge and prize tables, and the opening
 * itself. A tap leads to the popups, which come back through AddSafes after a purchase or through
 * OpenSafes to open. OpenSafes checks the request and starts Open, which grants the prizes, takes
 * the safes from the stock and only then shows the film and the reward screens. PopulateSafePrizes
 * must have filled the tables before that. Consumable safes have their own table and their own
 * Open, but share the stock handling.
 */
#include "game/shop/safes/safe_script.h"

#include <tuple>

#include "engine/base/enum_names.h"
#include "engine/base/fresh_start.h"
#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/shop_saves.h"
#include "game/clubs/missions/club_mission_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/content/content.h"
#include "game/core/content/content_helper.h"
#include "game/core/parameters/global_parameters.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shop/achievements/cloud_once_service.h"
#include "game/shop/rewards/safe_reward_screens.h"
#include "game/shop/safes/open_safe_animation.h"
#include "game/shop/safes/safe_opening.h"
#include "game/shop/safes/safe_popups.h"

namespace game {

REGISTER_COMPONENT(SafeScript);
REGISTER_COMPONENT(ConsumableSafeScript);

namespace {

// As the safes' data and the analytics spell them.
constexpr std::string_view NameOf(SafeTier tier) {
    switch (tier) {
        case SafeTier::Bronze:
            return "Bronze";
        case SafeTier::Silver:
            return "Silver";
        case SafeTier::Gold:
            return "Gold";
        case SafeTier::Diamond:
            return "Diamond";
        case SafeTier::LesserItem:
            return "LesserItem";
        case SafeTier::GreaterItem:
            return "GreaterItem";
        case SafeTier::Consumable:
            return "Consumable";
        case SafeTier::GreaterConsumable:
            return "GreaterConsumable";
        case SafeTier::LesserConsumable:
            return "LesserConsumable";
        case SafeTier::LesserGoon:
            return "LesserGoon";
        case SafeTier::GreaterGoon:
            return "GreaterGoon";
    }
    return {};
}

constexpr auto TIER_NAMES = NamesOf<SafeTier, NameOf>();

void SendOpened(std::string_view event, SafeTier tier) {
    AnalyticsManager::SendGoogleAnalytics(event, {{"safeType", NameOf(tier)}});
}

PlayerProgress CurrentProgress() {
    const Handle<PlayerProfileManager> profile = PlayerProfileManager::instance;
    return {profile->PlayerMissionLevel(), profile->PlayerMissionSublevel(),
            GoonScript::GetNumberOfGoonsInPossession()};
}

// Passes on whether the prize was new to the player, which GrantPrizes records. Exactly one of the
// two pointers must be set.
bool Grant(const Prize& prize) {
    return prize.goon ? AddressablesManager::GrantGoon(*prize.goon)
                      : AddressablesManager::GrantItem(*prize.item);
}

}  // namespace

// Any name not listed gives 0, so a bronze safe and an unknown name look the same.
int SafeScript::SafeNameToInt(std::string_view name) {
    return name == "DiamondSafe" ? 3 : name == "GoldSafe" ? 2 : name == "SilverSafe" ? 1 : 0;
}

DataNode SafeScript::DefinitionOf(std::string_view name) {
    static const FreshlyRead<DataNode> safes([] { return DataNode::Load("data/shop/safes.json"); });
    return safes.Get()[name];
}

// Goes through Tier(), so `definition` must be filled before this is called.
ContentType SafeScript::ReadContentType() const {
    return ContentHelper::SafeTierToContentType(Tier());
}

SafeTier SafeScript::TierOf(const DataNode& definition) {
    return definition["tier"].OneOf<SafeTier>(TIER_NAMES);
}

// The single table comes first and the tenth second; PopulateSafePrizes unpacks them in that
// order.
std::pair<SafeData, SafeData> SafeScript::ReadTables(const DataNode& definition) {
    return {SafeData::Read(definition["singleSafeData"]),
            SafeData::Read(definition["tenthSafeData"])};
}

SafeTier SafeScript::Tier() const {
    return TierOf(definition);
}

void SafeScript::OnCreated() {
    sprite = ContentHelper::GetContentTypeAndBackgroundSprites(contentType).sprite;
    Self().Set("sprite", sprite);
    button.OnClick(this, [this] { OnClick(); });
}

// An error is reported and goes no further, so SafeManager::Init can carry on with the remaining
// safes. A table whose window fails stays empty, and HasPrizes then keeps this safe from being
// opened.
void SafeScript::PopulateSafePrizes() {
    try {
        std::tie(singleSafeData, tenthSafeData) = ReadTables(definition);
        for (SafeData* data : {&singleSafeData, &tenthSafeData}) {
            data->PopulateSafePrizes(AddressablesManager::LoadedGoonData(),
                                     AddressablesManager::LoadedItemData());
        }
    } catch (const Error& error) {
        Log::Error("{}: {}", Self().Name(), error.what());
        ExceptionManager::SendOrangeError("SafeData.PopulateSafePrizes failed to execute",
                                          ExceptionManager::PlayerAndBuild());
    }
}

// Both tables are required even for a single safe, although only an opening of several draws from
// the tenth.
bool SafeScript::HasPrizes() const {
    return !singleSafeData.safePrizes.IsEmpty() && !tenthSafeData.safePrizes.IsEmpty();
}

// A batch has a price of its own, while other amounts multiply the single price. If one safe costs
// 100 and a batch 900, three cost 300 and a full batch 900. There is no price until the shop's
// parameters are there.
std::optional<int> SafeScript::PriceOf(int amount) const {
    if (!GlobalParameters::Shop) {
        return std::nullopt;
    }
    const bool batch = amount == BATCH;
    return GlobalParameters::Shop->GetSafePrice(Tier(), batch) * (batch ? 1 : amount);
}

// A positive amount is a gain and a negative one an opening, which also counts towards missions
// and achievements. Zero just refreshes the badge. What is saved is the new total, not the change.
void SafeScript::AddSafes(int amount) {
    if (amount != 0) {
        numberOfSafes += amount;
        RealtimeSaveManager::SaveNumberOfSafes(numberOfSafes, Self().Name());
    }
    UpdateBadge();
    if (amount < 0) {
        ReportOpened(-amount);
    }
}

void SafeScript::ReportOpened(int amount) const {
    CloudOnceService::instanceCloudOnce.SafesOpen(amount, Tier());
    MissionManager::instance->MakeProgress(MissionType::Safe, amount);
    ClubMissionManager::instance->MakeProgress(ClubMissionType::OpenSafes, amount);
}

void SafeScript::UpdateBadge() const {
    const SpriteManager& art = SpriteManager::Get();
    const bool any = numberOfSafes > 0;
    Self().Set("title", ContentHelper::GetContentTypeString(contentType, 1));
    Self().Set("stocked", any);
    badge.Set("text", any ? std::to_string(numberOfSafes) : "/");
    // With a batch of ten, 10 or more is gold, 1 to 9 green and 0 gray.
    badge.Set("color", numberOfSafes >= BATCH ? art.goldButton
                       : any                  ? art.greenButton
                                              : art.lightGrayButton);
}

void SafeScript::OnClick() {
    AudioController::PlaySound(Sound::DefaultClick);
    if (numberOfSafes > 0) {
        CreatePanel::OpenSafe(this);
    } else {
        CreatePanel::BuySafes(this, BATCH);
    }
}

void SafeScript::OpenTenSafes() {
    // The event is sent only if the opening was accepted, not for a refused tap.
    if (OpenSafes(BATCH)) {
        SendOpened("opened10Safes", Tier());
    }
}

bool SafeScript::OpenSafes(int amount) {
    // Refuses more safes than are owned, tables without prizes, and a new opening while the film
    // of an earlier one is still on.
    if (amount < 1 || amount > numberOfSafes || !HasPrizes() ||
        OpenSafeAnimation::instance->IsActive()) {
        return false;
    }
    if (amount == 1) {
        SendOpened("openedSingleSafes", Tier());
    }
    // A film left on after an error would make the test above refuse later openings, hence the
    // wrapper.
    OpenSafeAnimation::instance->HideUnlessShown(Open(amount));
    return true;
}

Task<> SafeScript::Open(int amount) {
    // The progress is read before anything is granted, because new goons would change the number
    // owned and with it the choice of fixed prizes.
    const std::vector<Prize> fixed = FixedPrizes(ScriptedPrizes::Get(), CurrentProgress(), amount);
    const std::vector<PrizePair> drawn =
        DrawOpening(singleSafeData, tenthSafeData, amount, fixed, Random::Shared());
    Winnings winnings;
    {
        // Consumed after the prizes however the granting ends, so that an error there gives
        // nothing for free; and every prize and the torches come whatever the news of another does.
        const ScopeExit consume([this, amount] { AddSafes(-amount); });
        const std::function<void()> parts[] = {
            [&winnings, &drawn] { winnings = GrantPrizes(drawn, Grant); },
            [&drawn] { MoneyManager::instance->AddTorches(TorchesOf(drawn)); },
        };
        // Everything is granted before the first wait below, so skipping the film or leaving
        // during it costs the player nothing.
        GiveEach(parts);
    }

    // A reference into `winnings`, which lives as long as this coroutine and so stays valid across
    // the waits.
    const Prize& best = winnings.main.prize;
    co_await OpenSafeAnimation::instance->Play(
        OpenSafeAnimation::GetAnimationTypeFromGoon(amount > 1, best.goon), sprite,
        best.Definition().baseRarity);
    co_await CreatePanel::SafeRewards(contentType, winnings);
}

ConsumableSafeData ConsumableSafeScript::ReadPool(const DataNode& definition) {
    return ConsumableSafeData::Read(definition["consumablesPrizePool"]);
}

void ConsumableSafeScript::PopulateSafePrizes() {
    // The packages are listed in the definition itself, so the goon and item catalogues play no
    // part here.
    singleConsumableSafeData = ReadPool(definition);
}

Task<> ConsumableSafeScript::Open(int amount) {
    // The packages are added up first, so each type of consumable is credited once, however many
    // safes were opened.
    const ConsumablesPackage won = singleConsumableSafeData.GetSafePrizes(amount, Random::Shared());
    {
        const ScopeExit consume([this, amount] { AddSafes(-amount); });
        for (int type = 0; type < CONSUMABLE_TYPE_COUNT; ++type) {
            // The loop's number serves both as the enum's value and as the index into `counts`, so
            // the two must keep the same order.
            MoneyManager::instance->AddConsumable(static_cast<ConsumableType>(type),
                                                  won.counts[type]);
        }
    }

    // There is no goon to choose the film by and no single rarity for a mixed sum, so null and 0
    // are passed.
    co_await OpenSafeAnimation::instance->Play(
        OpenSafeAnimation::GetAnimationTypeFromGoon(amount > 1, nullptr), Sprite(), 0);
    co_await CreatePanel::ConsumableSafeRewards(contentType, won);
}

}  // namespace game
