#pragma once

#include <cstdint>

namespace game {

// The clock as it is saved: timestamps in milliseconds since the Unix epoch, timers and play time
// in seconds. The defaults are what a new player starts with.
struct TimeManagerLoad {
    double uncollectedTorches = 0;
    int availableCharges = 10;
    int availableClubFightCharges = 5;
    int loginDay = 0;
    int64_t loginRewardsTimestamp = 0;
    int64_t startTimestamp = 0;
    int64_t quitTimestamp = 0;
    int64_t clubJoinTimestamp = 0;
    float torchesPerMinuteCooldownTimer = 0;
    float chargesCooldownTimer = 0;
    float clubFightChargesCooldownTimer = 0;
    int totalPlayTime = 0;
};

}  // namespace game
