/*
 * The order gives each consumable its index, 0 to 10, into the wallet and ANALYTICS_NAMES.
 */
#pragma once

namespace game {

enum class ConsumableType {
    RechargeBatteries,
    GoonJailBailouts,
    BuildingResumes,
    Cash2Hours,
    Cash4Hours,
    Cash8Hours,
    Torches2Hours,
    Torches4Hours,
    Torches8Hours,
    PVETakebacks,
    Goonabolic,
};

inline constexpr int CONSUMABLE_TYPE_COUNT = 11;

}  // namespace game
