#pragma once

#include <array>

#include "engine/math/random.h"
#include "game/progression/missions/mission_data.h"

// How much a mission asks, and what it pays.
namespace game {

// Missions to claim in the first, second and third city of a county, and in the tutorial.
inline constexpr std::array MISSION_GOALS = {10, 15, 25};
inline constexpr int TUTORIAL_MISSION_GOAL = 7;

// What goals and rewards are scaled by.
struct MissionEconomy {
    int missionLevel = 0;
    int logicalLevel = 0;
    double cashPerSecond = 0;  // Of all bought buildings, staffed or not.
    double torchesPerMinute = 0;
};

struct MissionReward {
    MissionRewardType type = MissionRewardType::Cash;
    double amount = 0;
};

// Where the economy has no say, this is the `missionGoal` that the mission comes with.
double GenerateMissionGoal(const MissionData& mission, const MissionEconomy& economy);

// Never pays in what the mission itself is about.
MissionReward RandomReward(MissionType missionType, const MissionEconomy& economy,
                           engine::Random& random);

MissionRewardType GetWorseSafeType(int missionLevel);
MissionRewardType GetBetterSafeType(int missionLevel);

}  // namespace game
