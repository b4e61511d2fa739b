/*
 * Turns a sum of money into a number of levels on a building's price curve: either the cash in
 * hand or some minutes of income. Both results can be 0.
 */
#include "game/city/buildings/cost_and_productivity_calc.h"

#include <algorithm>

#include "game/city/buildings/building.h"
#include "game/city/map/map_manager.h"
#include "game/core/wallet/money_manager.h"

namespace game::CostAndProductivityCalc {
namespace {

constexpr int LEAST_BUDGET_MINUTES = 10;
constexpr int MOST_BUDGET_MINUTES = 100;

}  // namespace

int GetMaxUpgrades(const Building& building) {
    return Curves::LevelsForBudget(building.Prices(), MoneyManager::instance->Cash());
}

int GetMaxUpgradesWithCashPerHourXPlayerMissionLevel(const Building& building) {
    // County 0 gives 10 minutes, county 25 gives 35, and from county 90 on it stays at 100.
    const int minutes =
        std::min(LEAST_BUDGET_MINUTES + MapManager::CurrentCountyOverall(), MOST_BUDGET_MINUTES);
    // Income is per second, hence the 60: 10 minutes at 5 a second make a budget of 3000.
    return Curves::LevelsForBudget(building.Prices(), minutes * MoneyManager::instance->Cps() * 60);
}

}  // namespace game::CostAndProductivityCalc
