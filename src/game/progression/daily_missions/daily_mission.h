#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Stored by number.
enum class DailyMissionType {
    WatchFreeSafeAds = 0,
    CollectDailyLoginReward,
    WatchFreeDiamondsAds,
    MakeAnAttackTeam,

    JoinClub = 20,
    SpendConsumables,
    SellCards,
    MeldCards,

    LevelUpAnyBuilding = 40,
    LevelUpAnyGoon,
    LevelUpAnyItem,

    SpendDiamonds = 60,

    WinFightsPveOrPvp = 80,
    ProgressToNextCity,
    FinishMissions,
    JoinOurDiscord,
};

// One mission of a daily or weekly set: an entry of a pool, and how far the player is with it.
struct DailyMission {
    static constexpr int WEEKLY_REWARD_FACTOR = 10;

    bool Finished() const { return missionProgress >= missionGoal; }
    bool IsClaimable() const { return Finished() && !rewardClaimed; }
    int Diamonds() const { return missionTier * (isWeekly ? WEEKLY_REWARD_FACTOR : 1); }

    std::string MissionText() const;
    std::string Icon() const;

    bool isWeekly = false;
    int missionTier = 1;  // Its place in the set, from 1.
    DailyMissionType missionType = DailyMissionType::WatchFreeSafeAds;
    int missionGoal = 1;
    std::string missionInfo;
    bool hasTakeMeThere = false;

    int missionProgress = 0;
    bool rewardClaimed = false;
};

inline constexpr int DAILY_SET_SIZE = 5;

// Each place of a set is drawn from a pool of its own.
using DailyMissionPools = std::array<std::vector<DailyMission>, DAILY_SET_SIZE>;

namespace DailyMissionHelper {

// From data/progression/daily_missions.json.
const DailyMissionPools& Pools(bool isWeekly);

std::string GetTextFromDailyMissionType(DailyMissionType type, bool singular);

// The enumerator's name, as data files and analytics spell it. TypeNamed throws for any other.
std::string_view NameOf(DailyMissionType type);
DailyMissionType TypeNamed(std::string_view name);

}  // namespace DailyMissionHelper
}  // namespace game
