#pragma once

#include <array>
#include <string>

#include "game/goons/definitions/combat_stats.h"

// How stats are written on the detail screens, as markup.
namespace game {

// With at most that many decimals, halves to even.
std::string RoundedText(float value, int decimals);
std::string HundredthsText(int hundredths, int decimals);

// Damage, armor, critical and health. A stat that the next level changes shows its new value, and
// one that `items` adds to shows that part after it.
std::array<std::string, 4> StatTexts(const CombatStats& now, const CombatStats& next,
                                     const CombatStats& items = {});

// "+7.0%", and what the next level makes of it.
std::string CashBonusText(float percent, bool withNextLevel);

// Cut short after 20 characters.
std::string ShortenedName(const std::string& name);

}  // namespace game
