/*
 * Turns stored records into opponents for the list. Made-up accounts are read straight from a data
 * file, while database profiles are first checked, then freed of duplicates and sorted by their
 * distance from the player's rating. A profile that can't be used is left out, so it doesn't cost
 * the player the rest of the list.
 */
#include "game/fights/matchmaking/opponents.h"

#include "engine/data/data_node.h"
#include "game/prelude.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

using services::Snapshot;

// A profile that lacks one of these is skipped without a log entry; one that has them all but
// can't be read is logged.
constexpr std::string_view REQUIRED_KEYS[] = {"userId",  "username",   "MMR",        "goonPower",
                                              "country", "playerIcon", "defenseTeam"};

User ReadFakeUser(const DataNode& node) {
    User user;
    user.username = node["username"].Text();
    user.country = node["country"].Text();
    user.playerIcon = node["playerIcon"].Int();
    user.MMR = node["mmr"].Float();
    user.goonPower = node["goonPower"].Float();
    user.defenseTeam.defenseTeam = node["defenseTeam"].List([](const DataNode& slot) {
        return DefenderGoonFirebasePart{.goonId = slot["goonId"].Int(),
                                        .weaponItemId = slot.Int("weaponItemId", 0),
                                        .headItemId = slot.Int("headItemId", 0),
                                        .chestItemId = slot.Int("chestItemId", 0),
                                        .legItemId = slot.Int("legItemId", 0)};
    });
    // Brings the team to the fixed number of slots: two goons listed in the file are followed by
    // three empty defenders.
    user.defenseTeam.defenseTeam.resize(DefenseTeam::SLOTS);
    return user;
}

std::optional<User> ReadCandidate(const Snapshot& profile) {
    if (!std::ranges::all_of(REQUIRED_KEYS, [&](auto key) { return profile.HasChild(key); })) {
        return std::nullopt;
    }
    try {
        // Throwing on a bad value sends the whole profile to the handler below, so no half-read
        // opponent gets through.
        User user = FromJson<User>(profile.RawJson(), BadValue::Throw);
        user.firebaseId = profile.Key();
        user.defenseTeam = DefenseTeam::LoadFromFirebase(profile.Child("defenseTeam"));
        return user;
    } catch (const std::exception& error) {
        Log::Warning("Skipped the opponent {}: {}", profile.Key(), error.what());
        return std::nullopt;
    }
}

}  // namespace

std::vector<User> FakeUserAccounts() {
    return DataNode::Load("data/fights/fake_users.json").List(ReadFakeUser);
}

std::vector<User> NearestOpponents(const std::vector<Snapshot>& candidates, const User& player) {
    std::vector<User> users;
    for (const Snapshot& profile : candidates) {
        const std::optional<User> user = ReadCandidate(profile);
        // Duplicates are told by username, so of two players with the same name only the first is
        // kept.
        if (user && user->firebaseId != player.firebaseId &&
            std::ranges::find(users, user->username, &User::username) == users.end()) {
            users.push_back(*user);
        }
    }
    // For a player at 500, ratings of 480, 530 and 510 come out as 510, 480, 530. Equal distances
    // keep the order of the candidates.
    std::ranges::stable_sort(users, {},
                             [&](const User& user) { return std::abs(user.MMR - player.MMR); });
    return users;
}

}  // namespace game
