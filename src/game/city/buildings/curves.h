#pragma once

#include <span>

#include "game/city/buildings/building_data.h"

// What a building costs and earns at any level. Prices and output are whole numbers.
namespace game::Curves {

// The first country sells the buildings of each county's second and third city at a discount.
double InitialBuildingPrice(const BuildingData& data, int missionLevel, int logicalMissionLevel);

// The price of a building's levels, from the one it has now.
struct PriceCurve {
    double basePrice = 0;
    double growthRate = 1;
    int level = 0;
};

// Levels bought with one tap, and their price before an event's discount.
struct UpgradeStep {
    int levels = 1;
    double price = 0;

    bool operator==(const UpgradeStep&) const = default;
};

UpgradeStep FixedStep(const PriceCurve& curve, int levels);

// As many levels as `cash` buys when prices are multiplied by `discount`, and at least one.
UpgradeStep MaxStep(const PriceCurve& curve, double cash, double discount);

int LevelsForBudget(const PriceCurve& curve, double budget);

// Cash of one production cycle, without a goon.
double GetProductivity(const BuildingData& data, int level);

// A building without milestones doubles its output every 20 levels.
using Milestones = std::span<const LevelMultiplier>;

float GetBuildingMultipliersByCurrentLevel(Milestones milestones, int level);
float GetNextBuildingMultipliersByCurrentLevel(Milestones milestones, int level);

// The largest int when no milestone is left.
int GetNumberOfLevelsUntilNextMultiplier(Milestones milestones, int level);

struct LevelBand {
    int previous = 0;
    int next = 0;

    bool operator==(const LevelBand&) const = default;
};

LevelBand PreviousAndNextMultiplierLevels(Milestones milestones, int level);

}  // namespace game::Curves
