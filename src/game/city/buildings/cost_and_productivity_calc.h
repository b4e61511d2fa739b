#pragma once

namespace game {

class Building;

// The price curves, applied to the player's wallet.
namespace CostAndProductivityCalc {

// Levels that the cash in the wallet buys.
int GetMaxUpgrades(const Building& building);

// Levels that 10 to 100 minutes of income buy, by the counties reached: a mission's goal.
int GetMaxUpgradesWithCashPerHourXPlayerMissionLevel(const Building& building);

}  // namespace CostAndProductivityCalc
}  // namespace game
