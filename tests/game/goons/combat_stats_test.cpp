/*
 * Checks that stats add up field by field and that a sum too large for an int stays at the top.
 */
#include "game/goons/definitions/combat_stats.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(CombatStats, AddUpAndStopAtTheTopOfTheRange) {
    constexpr int TOP = std::numeric_limits<int>::max();
    EXPECT_EQ(CombatStats({1, 2, 0.5f, 3}) + CombatStats({10, 20, 1, 30}),
              CombatStats({11, 22, 1.5f, 33}));
    // TOP stands on the left in one field and on the right in another, so both orders are covered.
    EXPECT_EQ(CombatStats({TOP, 7605, 0, TOP}) + CombatStats({2195, TOP, 0, 1}),
              CombatStats({TOP, TOP, 0, TOP}));
}

}  // namespace
}  // namespace game
