#pragma once

#include "game/prelude.h"

namespace game {

// The two things that the city produces, and that come in hours.
enum class Currency { Cash, Torches };

double ProductionPerHour(Currency currency);

// Credits the amount, which flies from `origin` to its counter.
void PayOut(Currency currency, double amount, const Object& origin);

}  // namespace game
