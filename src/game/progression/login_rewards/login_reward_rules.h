#pragma once

#include <cstdint>
#include <span>

#include "game/cloud/records/login_reward.h"

namespace game {

struct Data;

// The calendar starts at the player's current week and holds the week after it too.
namespace LoginRewardRules {

inline constexpr int DAYS_IN_A_WEEK = 7;

// Milliseconds until the next claim; 0 when it is due.
std::int64_t WaitLeft(std::int64_t lastClaim, std::int64_t now);

// The goon or item that a day names. Null on other days, and for an id that the catalogue lacks.
const Data* CollectibleOf(const LoginReward& reward);

// What the claim after `loginDay` earlier ones pays. Null when that day is missing or can't be
// paid.
const LoginReward* TodaysReward(std::span<const LoginReward> calendar, int loginDay);

}  // namespace LoginRewardRules
}  // namespace game
