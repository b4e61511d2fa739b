/*
 * Pins down the prices, output and milestones of buildings with numbers that can be worked out by
 * hand. Prices grow by a constant factor per level and are rounded level by level, so sums must
 * add rounded prices.
 */
#include "game/city/buildings/curves.h"

#include <gtest/gtest.h>

#include <limits>

namespace game::Curves {
namespace {

// Pairs of a level and the factor gained there. Factors multiply, so from level 25 on the total is
// 2 * 3 = 6.
const std::vector<LevelMultiplier> MILESTONES = {{10, 2}, {25, 3}};

TEST(Curves, LaterCitiesAreDiscountedInTheFirstCountryOnly) {
    // The odd digits in the first price come from a discount held as a float: 0.15f widened to
    // double is slightly more than 0.15. The same building at level 18 costs the full 1000.
    const struct {
        int buildingId, missionLevel, logicalLevel;
        double price;
    } cases[] = {
        {9, 4, 4, 150.00000596046448},
        {8, 5, 5, 250},
        {4, 6, 6, 500},
        {5, 16, 16, 1000},
        {3, 4, 4, 1000},
        {9, 18, 3, 1000},
        {-1, 1, 0, 1000 / 1.02},
        {-1, 1, 2, 1000},
    };
    for (const auto& [buildingId, missionLevel, logicalLevel, price] : cases) {
        const BuildingData data{.buildingId = buildingId, .initialBuildingPrice = 1000};
        EXPECT_DOUBLE_EQ(InitialBuildingPrice(data, missionLevel, logicalLevel), price)
            << "building " << buildingId << " at level " << missionLevel;
    }
}

TEST(Curves, AFixedStepAddsUpRoundedLevels) {
    EXPECT_EQ(FixedStep({10, 3, 0}, 1).price, 10);
    EXPECT_EQ(FixedStep({100, 1.1, 2}, 1).price, 121);
    // Each level is rounded before it is added: 194.87 counts as 195 and 214.36 as 214. Rounding
    // just the total would give a different sum.
    EXPECT_EQ(FixedStep({100, 1.1, 2}, 10).price,
              121 + 133 + 146 + 161 + 177 + 195 + 214 + 236 + 259 + 285);
}

TEST(Curves, TheMaxStepBuysWhatTheCashAllowsAndNeverLessThanALevel) {
    // Levels cost 100, 200 and 400, so one, two or three cost 100, 300 or 700. The discount
    // decides only what is affordable: 700 * 0.8 = 560 is enough for three levels, but the step
    // still states 700. With too little cash, even below zero, the step is one level.
    const PriceCurve doubling{100, 2, 0};
    const struct {
        double cash, discount;
        UpgradeStep step;
    } cases[] = {
        {699, 1, {2, 300}}, {701, 1, {3, 700}}, {560, 0.8, {3, 700}}, {559, 0.8, {2, 300}},
        {99, 1, {1, 100}},  {0, 0.8, {1, 100}}, {-0.4, 1, {1, 100}},  {-1e6, 1, {1, 100}},
    };
    for (const auto& [cash, discount, step] : cases) {
        EXPECT_EQ(MaxStep(doubling, cash, discount), step) << cash << " x " << discount;
    }
}

TEST(Curves, OutputRoundsHalvesToEvenAndGrowsAtMilestones) {
    // A level adds 1 * 0.5. Level 5 makes 2.5, rounded to 2, and level 7 makes 3.5, rounded to 4.
    // Level 26 makes 13 * 6 = 78.
    const BuildingData data{
        .initialBuildingProductivity = 1, .cooldown = 0.5f, .levelMultipliersList = MILESTONES};
    EXPECT_EQ(GetProductivity(data, 0), 0);
    EXPECT_EQ(GetProductivity(data, 5), 2);
    EXPECT_EQ(GetProductivity(data, 7), 4);
    EXPECT_EQ(GetProductivity(data, 10), 10);
    EXPECT_EQ(GetProductivity(data, 26), 78);
}

TEST(Curves, MilestonesAhead) {
    // Stands for no milestone ahead; the next multiplier then equals the current one. An empty
    // list has multipliers too, such as 2 at level 39 and 4 at level 40.
    constexpr int NONE = std::numeric_limits<int>::max();
    const struct {
        Milestones milestones;
        int level;
        float current, next;
        int levelsToGo;
        LevelBand band;
    } cases[] = {
        {MILESTONES, 0, 1, 2, 10, {0, 10}},     {MILESTONES, 10, 2, 6, 15, {10, 25}},
        {MILESTONES, 30, 6, 6, NONE, {20, 40}}, {{}, 39, 2, 2, NONE, {0, 40}},
        {{}, 40, 4, 4, NONE, {0, 60}},
    };
    for (const auto& [milestones, level, current, next, levelsToGo, band] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(GetBuildingMultipliersByCurrentLevel(milestones, level), current);
        EXPECT_EQ(GetNextBuildingMultipliersByCurrentLevel(milestones, level), next);
        EXPECT_EQ(GetNumberOfLevelsUntilNextMultiplier(milestones, level), levelsToGo);
        EXPECT_EQ(PreviousAndNextMultiplierLevels(milestones, level), band);
    }
}

}  // namespace
}  // namespace game::Curves
