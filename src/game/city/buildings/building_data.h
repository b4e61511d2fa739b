#pragma once

#include <vector>

#include "game/city/buildings/business_type.h"

namespace game {

// A milestone: from `level` on, the building's output is multiplied.
struct LevelMultiplier {
    int level = 0;
    float multiplier = 1;
};

// The tuning of one building, from data/city/economy.json.
struct BuildingData {
    // Every county uses the same figures for a workplace id; only its businesses differ.
    static BuildingData Load(int workplaceId, BusinessType businessType);

    int buildingId = 0;  // The workplace id less 1000.
    BusinessType businessType = BusinessType::Legal;
    double initialBuildingPrice = 0;
    double initialBuildingProductivity = 0;  // Cash a second for each level.
    double growthRate = 1;                   // Of the price, from one level to the next.
    float cooldown = 0.5f;                   // Seconds of one production cycle.
    std::vector<LevelMultiplier> levelMultipliersList;
};

}  // namespace game
