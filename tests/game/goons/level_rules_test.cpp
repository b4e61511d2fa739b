/*
 * Checks the arithmetic behind a goon's levels: experience to level, level to upgrade price, and
 * level with stars and essence to a cap and the next step. Each test walks a table of inputs and
 * expected results and names the failing row in its message.
 */
#include "game/goons/definitions/level_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int CASUAL = 0;
constexpr int FAN = 1;
constexpr int LEGEND = 3;

TEST(LevelRules, LevelsStartWhereTheirXpDoes) {
    const std::pair<int, int> levelsByXp[] = {{0, 1},    {99, 1},    {100, 2},
                                              {4499, 9}, {4500, 10}, {8'384'499, 409}};
    for (const auto& [xp, level] : levelsByXp) {
        EXPECT_EQ(GetLevelForXp(xp), level) << xp;
    }
    // A level turned into its XP and back must stay the same, so a change to one of the two
    // formulas has to be matched in the other.
    EXPECT_EQ(GetLevelForXp(GetXPForLevel(1500)), 1500);
}

TEST(LevelRules, ThePriceTriplesAtALegendsCaps) {
    // The rows fit 50 * level * (level + 1): 11 gives 6600, while 10 gives 5500 and costs three
    // times that, 16,500. Level 40 is not tripled, though a fan can be capped there.
    const std::pair<int, int> pricesByLevel[] = {{1, 100},       {9, 4500},       {10, 16'500},
                                                 {11, 6600},     {40, 82'000},    {100, 1'515'000},
                                                 {101, 515'100}, {110, 1'831'500}};
    for (const auto& [level, price] : pricesByLevel) {
        EXPECT_EQ(GetUpgradeTorchPrice(level), price) << level;
    }
}

TEST(LevelRules, CapsAndTheStepsThatLiftThem) {
    using enum UpgradeStep;
    const struct {
        int rarity, level, stars, essence;
        bool capped;
        UpgradeStep step;
    } cases[] = {
        {CASUAL, 9, 0, 0, false, LevelUp},     {CASUAL, 10, 0, 0, true, Essence},
        {CASUAL, 10, 0, 1, false, Essence},    {CASUAL, 20, 0, 1, true, Essence},
        {FAN, 10, 0, 0, true, StarUp},         {FAN, 10, 1, 0, false, LevelUp},
        {FAN, 30, 1, 0, true, Essence},        {FAN, 40, 0, 1, true, StarUp},
        {LEGEND, 60, 2, 0, true, StarUp},      {LEGEND, 100, 3, 13, true, Essence},
        {LEGEND, 1500, 3, 14, true, MaxedOut},
    };
    for (const auto& [rarity, level, stars, essence, capped, step] : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << rarity << " at level " << level);
        EXPECT_EQ(IsAtLevelCap(rarity, level, stars, essence), capped);
        // The step is chosen knowing only whether essence can still rise, not how much there is,
        // so a casual at level 10 gets Essence both with 0 (capped) and with 1 (not capped).
        EXPECT_EQ(NextUpgradeStep(rarity, level, stars, essence < MAX_ESSENCE_LEVEL), step);
    }
}

}  // namespace
}  // namespace game
