#pragma once

namespace game {

// The wallet as it is saved. The defaults are what a new player starts with.
struct MoneyManagerLoad {
    double cash = 10;
    double torches = 50;
    double diamonds = 30;
    int contributionPoints = 0;
    int consumableRechargeBatteries = 0;
    int consumableBailoutCharges = 0;
    int consumableResumeBuildingCharges = 0;
    int consumableCash2Hours = 0;
    int consumableCash4Hours = 0;
    int consumableCash8Hours = 0;
    int consumableTorches2Hours = 0;
    int consumableTorches4Hours = 0;
    int consumableTorches8Hours = 0;
    int consumablePveTakebacks = 0;
    int consumableGoonabolics = 0;
};

}  // namespace game
