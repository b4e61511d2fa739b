#include "game/fights/matchmaking/opponents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"
#include "game/goons/definitions/level_rules.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

using nlohmann::json;
using services::Snapshot;

Snapshot Profile(const std::string& name, int rating, const json& changes = json::object()) {
    json profile = json::parse(R"({"userId": 1, "goonPower": 10, "country": "FR", "playerIcon": 0,
                                   "defenseTeam": {"defenseTeam": [{"goonId": 3}]}})");
    profile["username"] = name;
    profile["MMR"] = rating;
    profile.merge_patch(changes);
    return {"id-" + name, profile};
}

std::string NamesNear100(const std::vector<Snapshot>& candidates) {
    User player;
    player.firebaseId = "id-me";
    player.MMR = 100;
    std::string names;
    for (const User& user : NearestOpponents(candidates, player)) {
        names += user.username;
    }
    return names;
}

TEST(Opponents, ComeNearestFirstEachOnceAndWithoutThePlayer) {
    EXPECT_EQ(
        NamesNear100({Profile("A", 100), Profile("me", 100), Profile("C", 110), Profile("E", 300),
                      Profile("D", 90), Profile("B", 97), Profile("A", 100), Profile("me", 100)}),
        "ABCDE");
    // Nobody is dropped in place of a player who was not found.
    EXPECT_EQ(NamesNear100({Profile("B", 150), Profile("C", 160), Profile("A", 80)}), "ABC");
}

TEST(Opponents, AnIncompleteOrUnreadableProfileIsSkipped) {
    EXPECT_EQ(NamesNear100({Profile("X", 100, {{"defenseTeam", nullptr}}),
                            Profile("Y", 100, {{"goonPower", "lots"}}),
                            Profile("A", 100, {{"goonPower", "1200"}})}),
              "A");
}

// The generators work power out for themselves, so this notices when the game's formula or the
// catalogue has moved on without them.
void ExpectTruePower(const User& user, const std::function<int(int)>& goonLevel,
                     const std::function<int(int)>& itemLevel) {
    float power = 0;
    for (const DefenderGoonFirebasePart& slot : user.defenseTeam.defenseTeam) {
        if (const GoonData* goon = GoonData::FindById(slot.goonId)) {
            power += goon->PowerOf(goon->GetCombatStatsForLevel(goonLevel(goon->id), 0));
        }
        for (const int id :
             {slot.headItemId, slot.chestItemId, slot.legItemId, slot.weaponItemId}) {
            if (const ItemData* item = ItemData::FindById(id)) {
                power += item->PowerOf(item->GetCombatStatsForLevel(itemLevel(id)));
            }
        }
    }
    EXPECT_GT(power, 0) << user.username;
    EXPECT_NEAR(user.goonPower, power, power / 100) << user.username;
}

TEST(Opponents, MadeUpAndGeneratedPlayersAreAsStrongAsTheyClaim) {
    const auto first = [](int) { return 1; };
    ASSERT_GE(FakeUserAccounts().size(), 5u);
    for (const User& user : FakeUserAccounts()) {
        ExpectTruePower(user, first, first);
    }

    const Snapshot seed("", json::parse(engine::Assets::Read("seed/population/players.json")));
    const std::vector<User> users = NearestOpponents(seed.Child("UserProfiles").Children(), {});
    EXPECT_EQ(std::ssize(users), seed.Child("Users").ChildrenCount());
    for (const User& user : users) {
        const Snapshot saved = seed.Child("Users").Child(user.firebaseId);
        ExpectTruePower(
            user,
            [&](int id) {
                return GetLevelForXp(saved.Child("goons").Child(id).Child("currXP").Int());
            },
            [&](int id) { return saved.Child("items").Child(id).Child("level").Int(); });
    }
}

}  // namespace
}  // namespace game
