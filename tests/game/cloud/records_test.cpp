/*
 * Checks how records pass between JSON and the game's structs: the exact text written, and what is
 * read back from stored values of the wrong type, out of range or absent. Reading is lenient by
 * default, so one bad field falls back alone, while the wallet is read with BadValue::Throw. The
 * last tests cover the keys under which two players or two clubs share one fight score.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/cloud/records/fight_score.h"
#include "game/cloud/records/load_records.h"
#include "game/cloud/records/login_reward.h"
#include "game/cloud/records/notifications.h"
#include "game/cloud/records/purchase_records.h"
#include "game/cloud/records/user.h"
#include "game/core/wallet/consumable_type.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

// The first member is the snapshot's key, which User takes over as its firebaseId.
services::Snapshot Stored(const char* json) {
    return {"abc", nlohmann::json::parse(json)};
}

TEST(Records, AreWrittenInDeclarationOrderWithBaseFieldsFirst) {
    ClubNotification news;
    news.name = "\"HI\"";
    news.clubNotificationType = ClubNotificationType::Invited;
    // The id is above 2^53, where neighbouring doubles are 32 apart at this size, so a detour
    // through a double would change it.
    news.clubId = 179830000000012345;
    EXPECT_EQ(ToJson(news),
              R"({"id":"","type":1,"polarity":0,"name":"\"HI\"","seen":false,"timestamp":0,)"
              R"("clubNotificationType":3,"clubMissionRewardType":0,"playerId":"",)"
              R"("clubId":179830000000012345})");

    // The float has to come out as 4.99; widened to a double and printed in full it would show a
    // tail of further digits.
    EXPECT_EQ(ToJson(PurchaseData{"id", {{ContentType::GoldSafes, 2}}, 5, 4.99f, false, "7"}),
              R"({"purchaseId":"id","content":[{"contentType":22,"amount":2}],"timestamp":5,)"
              R"("price":4.99,"shownDoubleOffer":false,"orderId":"7"})");
}

TEST(Records, AUserIdStaysExactAsTextAndAsNumber) {
    for (const char* json :
         {R"({"userId":"179830000000012345"})", R"({"userId":179830000000012345})"}) {
        const User user = User::FromSnapshot(Stored(json));
        EXPECT_EQ(user.userId, 179830000000012345);
        EXPECT_EQ(user.firebaseId, "abc");
    }
}

TEST(Records, WhatAnotherClientStoredWronglyReadsAsTheDefault) {
    // Text for a number, a number beyond int, an object for text and a number for a team each fall
    // back on their own; missionLevel, which comes after them, is still read.
    const User user = User::FromSnapshot(Stored(
        R"({"MMR":"high","playerIcon":1e30,"username":{"a":1},"defenseTeam":7,"missionLevel":4})"));
    EXPECT_EQ(user.MMR, 0);
    EXPECT_EQ(user.playerIcon, 0);
    EXPECT_EQ(user.username, "");
    // A team that can't be read leaves the list empty, without the five slots that
    // LoadFromFirebase gives for an empty snapshot.
    EXPECT_TRUE(user.defenseTeam.defenseTeam.empty());
    EXPECT_EQ(user.missionLevel, 4);

    // A counter at the edge of the range would overflow at the next gain.
    const User extreme = User::FromSnapshot(Stored(
        R"({"missionTotalCount":2147483647,"missionLevel":-2147483648,"clubId":179830000000012345})"));
    EXPECT_EQ(extreme.missionTotalCount, services::Snapshot::INT_LIMIT);
    EXPECT_EQ(extreme.missionLevel, -services::Snapshot::INT_LIMIT);
    // The 64-bit id isn't held to the limit of the int counters.
    EXPECT_EQ(extreme.clubId, 179830000000012345);

    // Without BadValue::Throw even text that doesn't parse gives a default record.
    EXPECT_EQ(FromJson<FightScore>("{broken").won, 0);
    EXPECT_EQ(FromJson<LoginReward>(R"({"id":12})").id, "12");
}

TEST(Records, TheWalletTakesDefaultsForAbsentKeysButNeverForUnreadableOnes) {
    const auto wallet = FromJson<MoneyManagerLoad>(
        R"({"torches":"7.5","consumableGoonabolics":2,"bailoutCharges":1})", BadValue::Throw);
    EXPECT_EQ(wallet.cash, 10);
    // A number stored as text still counts as readable.
    EXPECT_EQ(wallet.torches, 7.5);
    EXPECT_EQ(wallet.consumables[static_cast<int>(ConsumableType::Goonabolic)], 2);
    EXPECT_EQ(wallet.consumables[static_cast<int>(ConsumableType::GoonJailBailouts)], 1);

    // Were this lenient, the default of 10 could take the place of the player's real cash.
    EXPECT_ANY_THROW(FromJson<MoneyManagerLoad>(R"({"cash":"lots"})", BadValue::Throw));
}

TEST(Records, ADefenseTeamAlwaysHasFiveSlots) {
    EXPECT_EQ(DefenseTeam::LoadFromFirebase({}).defenseTeam.size(), 5u);

    // The same team is stored once as a list with a gap and once as an object with the keys 0 and
    // 7. Both close up: the second goon lands in slot 1 whatever its index was, and empty slots
    // fill the rest up to five.
    for (const char* json :
         {R"({"defenseTeam":[{"goonId":3},null,{"goonId":9,"legItemId":4}]})",
          R"({"defenseTeam":{"0":{"goonId":3},"7":{"goonId":9,"legItemId":4}}})"}) {
        const auto slots = DefenseTeam::LoadFromFirebase(Stored(json)).defenseTeam;
        ASSERT_EQ(slots.size(), 5u);
        EXPECT_EQ(slots[1], (DefenderGoonFirebasePart{.goonId = 9, .legItemId = 4}));
        EXPECT_EQ(slots[2].goonId, 0);
    }
}

TEST(FightScoreKey, BothPlayersRaiseTheSameCounter) {
    // Each pair is given in the order the key must have. Case is ignored at first, so abc precedes
    // ABD; a shorter name precedes its extension, so Ab precedes abc; names that differ in case
    // alone put the small letter first.
    const std::pair<std::string, std::string> ordered[] = {
        {"abc", "ABD"}, {"9z", "a0"}, {"abc", "aBc"}, {"Ab", "abc"}};
    for (const auto& [first, second] : ordered) {
        const auto ofFirst = FightScoreKey::OfPlayers(first, second);
        const auto ofSecond = FightScoreKey::OfPlayers(second, first);
        EXPECT_EQ(ofFirst.key, first + "-vs-" + second);
        EXPECT_EQ(ofSecond.key, ofFirst.key);
        EXPECT_EQ(ofFirst.Counter(FightResult::Victory), "won");
        // The counters are told from the side of the player named first, so the second player's
        // defeat raises the same one as the first player's victory.
        EXPECT_EQ(ofSecond.Counter(FightResult::Defeat), "won");
        EXPECT_EQ(ofSecond.Counter(FightResult::Draw), "drew");
    }
}

TEST(FightScoreKey, ClubsNameTheLargerIdFirst) {
    // The ids are compared as numbers; as text, 7 would come before 12 in descending order. Club 7
    // is named second, so its victory is a loss for the pair.
    const auto pair = FightScoreKey::OfClubs(7, 12);
    EXPECT_EQ(pair.key, "12-vs-7");
    EXPECT_EQ(pair.Counter(FightResult::Victory), "lost");
}

}  // namespace
}  // namespace game
