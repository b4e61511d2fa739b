#pragma once

#include <string_view>

#include "game/cloud/records/fight_score.h"

// What a fight is worth. `torchSum` is the torch value of the defenders that were beaten.
namespace game::FightRewards {

int XpEach(int torchSum, int attackers, double xpMultiplier);
double Torches(int torchSum, double torchesMultiplier);

// The change of the player's rating, which has no floor.
int MMRCalculation(FightResult result, int killed, int lost);

// How clearly a fight was decided, from the share of their health that the winners kept.
enum class Severity { CloseCall, GoodBrawl, Overwhelming };

Severity SeverityOf(float healthLeft);
std::string_view Verdict(Severity severity, bool victory);

}  // namespace game::FightRewards
