#pragma once

#include <cstdint>

#include "game/cloud/records/record_json.h"

namespace game {

enum class SavableRandomEventType {
    GoonArrested,
    BuildingShutdown,
    UpgradesCheaper,
    BusinessBooming,
};

// A running city event, stored so that it outlasts a restart.
struct RandomEventSaveData {
    int ownerId = 0;  // The building's workplace id.
    int goonId = 0;
    std::int64_t timestamp = 0;
    SavableRandomEventType randomEvent = SavableRandomEventType::GoonArrested;
};

void MapFields(FieldMapper& map, RandomEventSaveData& event);

}  // namespace game
