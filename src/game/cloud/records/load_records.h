#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/cloud/records/record_json.h"

// What the start-up load reads from the player's "gameManager" node for each manager. The initial
// values are those of a key that was never saved.

namespace game {

// The stored key of each consumable counter, in the order of ConsumableType.
inline constexpr std::array<std::string_view, 11> CONSUMABLE_KEYS = {
    "rechargeBatteries",       "bailoutCharges",          "resumeBuildingCharges",
    "consumableCash2Hours",    "consumableCash4Hours",    "consumableCash8Hours",
    "consumableTorches2Hours", "consumableTorches4Hours", "consumableTorches8Hours",
    "consumablePveTakebacks",  "consumableGoonabolics",
};

struct MoneyManagerLoad {
    double cash = 10;
    double torches = 50;
    double diamonds = 30;
    int contributionPoints = 0;
    std::array<int, CONSUMABLE_KEYS.size()> consumables{};  // By ConsumableType.
};

// Timestamps are milliseconds of server time; timers and the play time are seconds.
struct TimeManagerLoad {
    double uncollectedTorches = 0;
    int availableCharges = 10;
    int availableClubFightCharges = 5;
    int loginDay = 0;
    std::int64_t loginRewardsTimestamp = 0;
    std::int64_t startTimestamp = 0;
    std::int64_t quitTimestamp = 0;
    std::int64_t clubJoinTimestamp = 0;
    float torchesPerMinuteCooldownTimer = 0;
    float chargesCooldownTimer = 0;
    float clubFightChargesCooldownTimer = 0;
    int totalPlayTime = 0;
};

struct PVEFightManagerLoad {
    int pveLevel = 0;
    int pveSublevel = 0;
};

void MapFields(FieldMapper& map, MoneyManagerLoad& wallet);
void MapFields(FieldMapper& map, TimeManagerLoad& clock);
void MapFields(FieldMapper& map, PVEFightManagerLoad& pve);

}  // namespace game
