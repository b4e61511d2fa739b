#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/random.h"
#include "game/progression/daily_missions/daily_mission.h"
#include "services/database/snapshot.h"

namespace game {

// What decides which missions a player can be asked for.
struct DailyMissionPlayer {
    int missionLevel = 0;
    bool hasAttackTeam = false;
    bool openedChatInvite = false;
    bool shouldJoinAClub = false;  // Can join one, and never has.
    bool mechanicUnlocked = false;
};

// The five missions of a day or of a week, and the bonus for claiming them all.
struct DailyMissionSet {
    static DailyMissionSet Draw(bool isWeekly, const DailyMissionPlayer& player, std::int64_t now,
                                engine::Random& random);

    // Empty when nothing is saved, the set has run out, or one of its missions cannot be restored.
    static std::optional<DailyMissionSet> Restore(bool isWeekly, const services::Snapshot& saved,
                                                  std::int64_t now);

    // The types and goals, which is all that a draw saves.
    std::string ToJson() const;

    std::int64_t Deadline() const;
    int BonusDiamonds() const;

    bool AllFinished() const;
    bool IsBonusClaimable() const;
    bool HasClaimableMission() const;
    int ClaimsDue() const;  // The bonus counts as soon as all five are finished.
    bool IsOpen(DailyMissionType type) const;

    bool isWeekly = false;
    std::vector<DailyMission> missions;  // Empty until the feature is unlocked.
    std::int64_t timestamp = 0;          // Of the draw.
    bool claimedFinalReward = false;
};

}  // namespace game
