/*
 * Checks who is offered as an opponent and whether the generated players and clubs are fair ones.
 * NearestOpponents turns saved profiles into users sorted by how near their rating is, and the
 * small tests feed it hand-made profiles. The others read the generated population, work out power
 * again from the saved XP and item levels, and fight some of those teams in a Battle. A change to
 * the catalogue, the stats or the level rules can therefore fail these tests until the population
 * is generated again.
 */
#include "game/fights/matchmaking/opponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "game/fights/battle/battle.h"
#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"
#include "game/goons/definitions/level_rules.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

using nlohmann::json;
using services::Snapshot;

// The changes are applied as a merge patch, so a null removes a field and any other value replaces
// it. Profiles are told apart by the id made from the name, as userId is 1 in all of them.
Snapshot Profile(const std::string& name, int rating, const json& changes = json::object()) {
    json profile = json::parse(R"({"userId": 1, "goonPower": 10, "country": "FR", "playerIcon": 0,
                                   "defenseTeam": {"defenseTeam": [{"goonId": 3}]}})");
    profile["username"] = name;
    profile["MMR"] = rating;
    profile.merge_patch(changes);
    return {"id-" + name, profile};
}

// Joins the names in the order offered, so one-letter names make the whole order a single string.
// The player's id is the one that Profile("me", ...) gets.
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
    // The ratings are 0, 3, 10, 10 and 200 away from 100. C and D tie, and C, which was given
    // first, stays first. The second A and both copies of the player are left out.
    EXPECT_EQ(
        NamesNear100({Profile("A", 100), Profile("me", 100), Profile("C", 110), Profile("E", 300),
                      Profile("D", 90), Profile("B", 97), Profile("A", 100), Profile("me", 100)}),
        "ABCDE");
    // Nobody is dropped in place of a player who was not found.
    EXPECT_EQ(NamesNear100({Profile("B", 150), Profile("C", 160), Profile("A", 80)}), "ABC");
}

TEST(Opponents, AnIncompleteOrUnreadableProfileIsSkipped) {
    // X has lost its team to the null, and Y's power is no number. A's power is a number saved as
    // text, which is still readable.
    EXPECT_EQ(NamesNear100({Profile("X", 100, {{"defenseTeam", nullptr}}),
                            Profile("Y", 100, {{"goonPower", "lots"}}),
                            Profile("A", 100, {{"goonPower", "1200"}})}),
              "A");
}

// The generators work power out for themselves, so this notices when the game's formula or the
// catalogue has moved on without them.
void ExpectTruePower(const User& user, const std::function<int(int)>& goonLevel,
                     const std::function<int(int)>& itemLevel) {
    // Ids that the catalogue does not know, such as that of an empty slot, add nothing.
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
    // Without this a player with no known goon and a claimed power of 0 would pass the next check,
    // which allows one percent either way.
    EXPECT_GT(power, 0) << user.username;
    EXPECT_NEAR(user.goonPower, power, power / 100) << user.username;
}

TEST(Opponents, MadeUpAndGeneratedPlayersAreAsStrongAsTheyClaim) {
    // The made-up accounts have no saved levels, so their goons and items all count as level 1.
    const auto first = [](int) { return 1; };
    ASSERT_GE(FakeUserAccounts().size(), 5u);
    for (const User& user : FakeUserAccounts()) {
        ExpectTruePower(user, first, first);
    }

    const Snapshot seed("", json::parse(engine::Assets::Read("seed/population/players.json")));
    // A default user stands in for the player, as only the full list matters here. Its size must
    // match the number of saved users, which shows that no generated profile was skipped as
    // unreadable.
    const std::vector<User> users = NearestOpponents(seed.Child("UserProfiles").Children(), {});
    EXPECT_EQ(std::ssize(users), seed.Child("Users").ChildrenCount());
    for (const User& user : users) {
        const Snapshot saved = seed.Child("Users").Child(user.firebaseId);
        ExpectTruePower(
            user,
            [&](int id) {
                // Goons are saved with their XP, from which the level is worked out, while items
                // are saved with the level itself.
                return GetLevelForXp(saved.Child("goons").Child(id).Child("currXP").Int());
            },
            [&](int id) { return saved.Child("items").Child(id).Child("level").Int(); });
    }
}

// A generated player's defence as a fight sets it up.
std::vector<FighterScript> Defenders(const User& user, const Snapshot& saved) {
    std::vector<FighterScript> fighters;
    // The slot is counted up for empty places too, so a gap in the saved team stays a gap in the
    // fight.
    for (int slot = 0; const DefenderGoonFirebasePart& part : user.defenseTeam.defenseTeam) {
        if (const GoonData* goon = GoonData::FindById(part.goonId)) {
            const int xp = saved.Child("goons").Child(part.goonId).Child("currXP").Int();
            // The gear is added to the raw stats first and FightValues::Of is applied once to the
            // sum. Converting each piece by itself would cut off a remainder every time.
            CombatStats stats = goon->GetCombatStatsForLevel(GetLevelForXp(xp), 0);
            for (const int id :
                 {part.headItemId, part.chestItemId, part.legItemId, part.weaponItemId}) {
                if (const ItemData* item = ItemData::FindById(id)) {
                    stats = stats + item->GetCombatStatsForLevel(
                                        saved.Child("items").Child(id).Child("level").Int());
                }
            }
            fighters.push_back({.isAnAttacker = false,
                                .teamIndex = slot,
                                .values = FightValues::Of(stats, goon->type)});
        }
        ++slot;
    }
    return fighters;
}

// A skipped fight, in which nobody taps.
FightResult Fight(const std::vector<std::pair<int, int>>& goonsAndXp,
                  std::vector<FighterScript> fighters) {
    // The defenders are already in the list, and the attackers join them without gear or essence.
    for (int slot = 0; const auto [id, xp] : goonsAndXp) {
        const GoonData& goon = *GoonData::FindById(id);
        const CombatStats stats = goon.GetCombatStatsForLevel(GetLevelForXp(xp), 0);
        fighters.push_back({.isAnAttacker = true,
                            .teamIndex = slot++,
                            .values = FightValues::Of(stats, goon.type)});
    }
    Battle battle(std::move(fighters), 1);
    // BeginRound(1) gives the attackers no bonus. A fight still undecided after 500 rounds counts
    // as a draw.
    for (int round = 0; round < 500 && !battle.Result(); ++round) {
        battle.BeginRound(1);
        battle.EndRound();
    }
    return battle.Result().value_or(FightResult::Draw);
}

// The order of the members matters: each is built from those above it, the seed from the players
// and the users from the seed.
struct Population {
    json players = json::parse(engine::Assets::Read("seed/population/players.json"));
    json clubs = json::parse(engine::Assets::Read("seed/population/clubs.json"));
    Snapshot seed{"", players};
    std::vector<User> users = NearestOpponents(seed.Child("UserProfiles").Children(), {});
};

TEST(Opponents, AMidGamePlayerIsOfferedGeneratedPlayersToBeatAndToLoseTo) {
    // The team and rating of tests/scenarios/players/mid_game.inc.
    const std::vector<std::pair<int, int>> team = {
        {7, 900}, {8, 600}, {9, 600}, {3, 400}, {14, 400}};
    User player;
    player.MMR = 240;
    const Population population;
    const std::vector<User> offered =
        NearestOpponents(population.seed.Child("UserProfiles").Children(), player);
    // Only the five nearest are fought, so at least five must be offered. A draw helps neither of
    // the two counts.
    std::multiset<FightResult> results;
    for (const User& user : std::vector(offered.begin(), offered.begin() + 5)) {
        results.insert(
            Fight(team, Defenders(user, population.seed.Child("Users").Child(user.firebaseId))));
    }
    EXPECT_GE(results.count(FightResult::Victory), 1u);
    EXPECT_GE(results.count(FightResult::Defeat), 1u);
}

TEST(Opponents, GeneratedClubsThatMeetInClubFightsAreAlikeInPower) {
    const Population population;
    std::map<std::int64_t, std::vector<float>> powers;
    for (const User& user : population.users) {
        powers[user.clubId].push_back(user.goonPower);
    }
    const auto median = [&](const json& club) {
        // Sorts the club's powers in place and takes the upper middle one, the third of four. A
        // club without members gets an empty list, on which at throws.
        std::vector<float>& clubPowers = powers[club["clubId"].get<std::int64_t>()];
        std::sort(clubPowers.begin(), clubPowers.end());
        return clubPowers.at(clubPowers.size() / 2);
    };
    std::vector<json> clubs;
    for (const json& club : population.clubs["Clubs"]) {
        clubs.push_back(club);
    }
    // Best rating first, with equal ratings left in the order of the file.
    std::stable_sort(clubs.begin(), clubs.end(), [](const json& a, const json& b) {
        return a["clubRating"] > b["clubRating"];
    });
    ASSERT_EQ(clubs.size() % 2, 0u);
    // Neighbours in the sorted list meet: first with second, third with fourth. Medians of 1000
    // and 1300 are alike enough, 1000 and 1500 are not.
    for (std::size_t first = 0; first < clubs.size(); first += 2) {
        const float a = median(clubs[first]), b = median(clubs[first + 1]);
        EXPECT_LT(std::max(a, b) / std::min(a, b), 1.4f)
            << clubs[first]["clubName"] << " meets " << clubs[first + 1]["clubName"];
        if (first + 2 < clubs.size()) {
            // The weaker club of a pair must still beat the first club of the next pair, so
            // strength has to fall along with the rating.
            EXPECT_GT(std::min(a, b), median(clubs[first + 2])) << "the better pair is stronger";
        }
    }
}

}  // namespace
}  // namespace game
