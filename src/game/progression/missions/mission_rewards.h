#pragma once

#include <string>

#include "game/prelude.h"
#include "game/progression/missions/mission_rules.h"

// Paying and showing what a mission is worth.
namespace game {

void AddReward(const MissionReward& reward);

// Sprays its icons from `origin` to where it is kept.
void SprayReward(const MissionReward& reward, const Object& origin);

std::string RewardText(const MissionReward& reward);  // "1.5K TORCHES"
std::string RewardIcon(MissionRewardType type);

}  // namespace game
