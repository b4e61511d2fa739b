/*
 * Draws, restores and answers questions about a set of five missions. Draw picks one pool entry
 * for each place, steered by what the player has done so far. Restore looks the saved types up in
 * the same pools, and gives nothing if any place fails, so that the caller can draw afresh. Goals
 * and texts come from the pools in both cases; a save adds the progress, the claims and the time
 * of the draw.
 */
#include "game/progression/daily_missions/daily_mission_set.h"

#include <algorithm>

#include "game/core/clock/time_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "services/service_error.h"

namespace game {
namespace {

constexpr int DAILY_BONUS = 10;
constexpr int WEEKLY_BONUS = 100;
constexpr int FIRST_LEVEL = 5;

// The pools keep what suits a newcomer in fixed places; see docs/missions.md.
int PickEntry(bool isWeekly, int slot, int size, const DailyMissionPlayer& player, Random& random) {
    const int last = size - 1;
    if (isWeekly) {
        // Without the mechanic, the second weekly place is fixed to entry 1 of its pool; otherwise
        // any entry may come up.
        return slot == 1 && !player.mechanicUnlocked ? 1 : random.Int(0, size);
    }
    if (slot > 1) {
        return slot == 4 && player.missionLevel == FIRST_LEVEL ? 1 : random.Int(0, size);
    }
    // Only daily places 0 and 1 get this far. Entry 0 of their pools is kept for the player who
    // still lacks an attack team (place 0) or should join a club (place 1), and it goes before the
    // chat invite.
    if (slot == 0 ? !player.hasAttackTeam : player.shouldJoinAClub) {
        return 0;
    }
    if (!player.openedChatInvite) {
        return last;
    }
    // The range starts at 1 and ends before the last entry, because both ends are handed out by
    // the checks above. In a pool of 5 that leaves entries 1 to 3.
    return slot == 1 && !player.mechanicUnlocked ? 2 : random.Int(1, last);
}

std::optional<DailyMission> RestoreMission(const std::vector<DailyMission>& pool,
                                           const services::Snapshot& saved) {
    if (!saved.HasChild("missionType")) {
        ExceptionManager::SendOrangeError(saved.Exists()
                                              ? "Loading daily missions failed. MissionType is null"
                                              : "Loading daily missions failed. Mission is null",
                                          ExceptionManager::PlayerAndBuild());
        return std::nullopt;
    }
    // A type that has left its pool is replaced by the one before it.
    const int storedType = saved.Child("missionType").Int();
    // If a stored 41 is no longer in the pool, 40 is tried. A stored 60 falls back to 59, which is
    // no type, so nothing is found and the whole set is given up.
    for (const int type : {storedType, storedType - 1}) {
        const auto entry =
            std::ranges::find(pool, DailyMissionType{type}, &DailyMission::missionType);
        if (entry != pool.end()) {
            DailyMission mission = *entry;
            // The goal is the pool's current one, so saved progress is capped to it: 30 saved
            // against a goal of 20 becomes 20, and the mission is finished.
            mission.missionProgress =
                std::min(saved.Child("missionProgress").Int(), mission.missionGoal);
            // The key's presence is what counts here, unlike the set's own rewardClaimed, which is
            // read as a bool.
            mission.rewardClaimed = saved.HasChild("rewardClaimed");
            return mission;
        }
    }
    return std::nullopt;
}

}  // namespace

DailyMissionSet DailyMissionSet::Draw(bool isWeekly, const DailyMissionPlayer& player,
                                      std::int64_t now, Random& random) {
    DailyMissionSet set{.isWeekly = isWeekly, .timestamp = now};
    for (int slot = 0; slot < DAILY_SET_SIZE; ++slot) {
        const auto& pool = DailyMissionHelper::Pools(isWeekly)[slot];
        const int size = static_cast<int>(pool.size());
        // Missions are stored in slot order. Others find a mission again by missionTier - 1, so
        // the entries of pool 0 need tier 1, those of pool 1 tier 2, and so on.
        set.missions.push_back(pool.at(PickEntry(isWeekly, slot, size, player, random)));
    }
    return set;
}

// A set with a value that cannot be read is drawn again, as a missing one is.
std::optional<DailyMissionSet> DailyMissionSet::Restore(bool isWeekly,
                                                        const services::Snapshot& saved,
                                                        std::int64_t now) try {
    DailyMissionSet set{
        .isWeekly = isWeekly,
        .timestamp = saved.Child("timestamp").Int64(),
        .claimedFinalReward = saved.Child("rewardClaimed").Bool(),
    };
    // The deadline itself already counts as run out, the same limit that the manager's timer uses.
    if (!saved.Exists() || now >= set.Deadline()) {
        return std::nullopt;
    }
    for (int slot = 0; slot < DAILY_SET_SIZE; ++slot) {
        const auto mission =
            RestoreMission(DailyMissionHelper::Pools(isWeekly)[slot], saved.Child(slot));
        if (!mission) {
            return std::nullopt;
        }
        set.missions.push_back(*mission);
    }
    return set;
} catch (const services::ServiceError&) {
    return std::nullopt;
}

std::string DailyMissionSet::ToJson() const {
    std::string slots;
    for (const DailyMission& mission : missions) {
        // The key is the slot number from 0, which is how Restore asks for each child. The comma
        // goes before every entry but the first, and an empty set gives an empty object.
        slots += fmt::format(R"({}"{}":{{"missionType":{},"missionGoal":{}}})",
                             slots.empty() ? "" : ",", mission.missionTier - 1,
                             static_cast<int>(mission.missionType), mission.missionGoal);
    }
    return "{" + slots + "}";
}

std::int64_t DailyMissionSet::Deadline() const {
    return timestamp +
           (isWeekly ? TimeManager::MILLISECONDS_IN_A_WEEK : TimeManager::MILLISECONDS_IN_A_DAY);
}

int DailyMissionSet::BonusDiamonds() const {
    return isWeekly ? WEEKLY_BONUS : DAILY_BONUS;
}

bool DailyMissionSet::AllFinished() const {
    // Counts to five because a plain test of all missions would also hold for the empty set of a
    // player who has not unlocked the feature.
    return std::ranges::count_if(missions, &DailyMission::Finished) == DAILY_SET_SIZE;
}

bool DailyMissionSet::IsBonusClaimable() const {
    return !claimedFinalReward &&
           std::ranges::count_if(missions, &DailyMission::rewardClaimed) == DAILY_SET_SIZE;
}

bool DailyMissionSet::HasClaimableMission() const {
    return std::ranges::any_of(missions, &DailyMission::IsClaimable);
}

int DailyMissionSet::ClaimsDue() const {
    const auto due = std::ranges::count_if(missions, &DailyMission::IsClaimable);
    // With five finished and two of them claimed, this gives 3 + 1 = 4.
    return static_cast<int>(due) + (AllFinished() && !claimedFinalReward ? 1 : 0);
}

bool DailyMissionSet::IsOpen(DailyMissionType type) const {
    return std::ranges::any_of(missions, [type](const DailyMission& mission) {
        return mission.missionType == type && !mission.Finished();
    });
}

}  // namespace game
