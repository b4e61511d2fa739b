/*
 * Computes prices and output from plain values, without any state of its own. A level's price
 * grows geometrically, so the cost of many levels has a closed form, and LevelsForBudget inverts
 * it to turn money into levels. Output grows linearly with the level and is then multiplied by the
 * milestones passed. The milestone functions share one binary search, so their lists must ascend
 * by level.
 */
#include "game/city/buildings/curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/city/map/map_position.h"
#include "game/prelude.h"

namespace game::Curves {
namespace {

constexpr int LEVELS_PER_DOUBLING = 20;
constexpr double TUTORIAL_PRICE_GROWTH = 1.02;

constexpr int LAST_BUILDING_OF_FIRST_CITY = 3;
constexpr int LAST_BUILDING_OF_SECOND_CITY = 8;

// By county of the first country.
constexpr std::array SECOND_CITY_DISCOUNTS = {0.25f, 0.5f, 0.75f, 0.9f, 1.0f};
constexpr std::array THIRD_CITY_DISCOUNTS = {0.15f, 0.3f, 0.4f, 0.5f, 0.65f};

// The sum of a geometric series, unrounded. Base 100, growth 2, level 1 and 3 levels give 100 * 2
// * (8 - 1) / 1 = 1400, which is 200 + 400 + 800.
double GeometricSum(const PriceCurve& curve, int levels) {
    const double growth = curve.growthRate;
    return curve.basePrice *
           (std::pow(growth, curve.level) * (std::pow(growth, levels) - 1) / (growth - 1));
}

// Finds the first milestone strictly above `level`, so one at exactly this level counts as passed.
Milestones::iterator NextMilestone(Milestones milestones, int level) {
    return std::ranges::upper_bound(milestones, level, {}, &LevelMultiplier::level);
}

}  // namespace

double InitialBuildingPrice(const BuildingData& data, int missionLevel, int logicalMissionLevel) {
    if (missionLevel < FIRST_CITY_LEVEL) {
        // During the tutorial the county of the logical level raises the price by 2% each,
        // compounded.
        const int county = MapPosition::Of(logicalMissionLevel).county;
        return data.initialBuildingPrice * std::pow(TUTORIAL_PRICE_GROWTH, county);
    }
    const MapPosition reached = MapPosition::Of(missionLevel);
    if (reached.country > 0 || data.buildingId <= LAST_BUILDING_OF_FIRST_CITY) {
        return data.initialBuildingPrice;
    }
    const auto& discounts = data.buildingId <= LAST_BUILDING_OF_SECOND_CITY ? SECOND_CITY_DISCOUNTS
                                                                            : THIRD_CITY_DISCOUNTS;
    // Building 5 belongs to the second city, so in county 1 it costs half its initial price. The
    // county must stay below the length of the tables.
    return data.initialBuildingPrice * discounts[reached.county];
}

UpgradeStep FixedStep(const PriceCurve& curve, int levels) {
    double price = 0;
    for (int level = curve.level; level < curve.level + levels; ++level) {
        // Rounds each level on its own, so the total can differ from MaxStep's, which rounds once.
        // Base 1 and growth 1.2 give 1 + 1 + 1 = 3 for three levels here, but 3.64, so 4, there.
        price += Round(curve.basePrice * std::pow(curve.growthRate, level));
    }
    return {levels, price};
}

UpgradeStep MaxStep(const PriceCurve& curve, double cash, double discount) {
    int levels = std::max(LevelsForBudget(curve, cash), 1);
    // The first estimate ignores the discount, so levels are added while the discounted total
    // still fits. Base 100, growth 2, level 0, cash 350 and discount 0.5 start at 2 levels; 3 cost
    // 700 * 0.5 = 350 and fit, 4 cost 750 and do not. The returned price is the undiscounted 700.
    while (discount != 1 && Round(discount * GeometricSum(curve, levels + 1)) <= cash) {
        ++levels;
    }
    return {levels, Round(GeometricSum(curve, levels))};
}

int LevelsForBudget(const PriceCurve& curve, double budget) {
    const double growth = curve.growthRate;
    const double nextPrice = curve.basePrice * std::pow(growth, curve.level);
    // Solves the series sum for the number of levels. Base 100, growth 2, level 0 and budget 750
    // give log(8.5) / log(2), about 3.09, so 3 levels. A budget of 0 gives log(1), so none.
    const double levels = std::log((growth - 1) * budget / nextPrice + 1) / std::log(growth);
    return std::max(FloorToInt(levels), 0);
}

double GetProductivity(const BuildingData& data, int level) {
    return Round(data.initialBuildingProductivity * level * data.cooldown *
                 GetBuildingMultipliersByCurrentLevel(data.levelMultipliersList, level));
}

float GetBuildingMultipliersByCurrentLevel(Milestones milestones, int level) {
    if (milestones.empty()) {
        // The integer division makes steps: 1 up to level 19, 2 from level 20, 4 from level 40.
        return std::ldexp(1.0f, level / LEVELS_PER_DOUBLING);
    }
    float product = 1;
    // Multipliers compound: with x2 at level 10 and x3 at level 25, level 25 has x6.
    for (const auto& passed : Milestones(milestones.begin(), NextMilestone(milestones, level))) {
        product *= passed.multiplier;
    }
    return product;
}

float GetNextBuildingMultipliersByCurrentLevel(Milestones milestones, int level) {
    const auto next = NextMilestone(milestones, level);
    const float current = GetBuildingMultipliersByCurrentLevel(milestones, level);
    // The end iterator must not be read, so without a further milestone the current multiplier is
    // returned.
    return next == milestones.end() ? current : current * next->multiplier;
}

int GetNumberOfLevelsUntilNextMultiplier(Milestones milestones, int level) {
    const auto next = NextMilestone(milestones, level);
    return next == milestones.end() ? std::numeric_limits<int>::max() : next->level - level;
}

LevelBand PreviousAndNextMultiplierLevels(Milestones milestones, int level) {
    const auto next = NextMilestone(milestones, level);
    if (next != milestones.end()) {
        // Below the first milestone the band starts at 0. With milestones at 10 and 25, level 12
        // lies in 10 to 25.
        return {next == milestones.begin() ? 0 : std::prev(next)->level, next->level};
    }
    // Past the last milestone the bands are 20 levels wide: level 45 gives 40 to 60.
    const int bandStart = level / LEVELS_PER_DOUBLING * LEVELS_PER_DOUBLING;
    return {milestones.empty() ? 0 : bandStart, bandStart + LEVELS_PER_DOUBLING};
}

}  // namespace game::Curves
