#pragma once

#include <array>

#include "game/city/buildings/business_type.h"
#include "game/goons/definitions/kinds.h"

namespace game {

// How lucky and how unlucky a goon is at a business: 0 to 9, for 5 to 50 per cent.
struct ChanceLevels {
    int positive = 0;
    int negative = 0;
};

int NominalChancePercent(int level);

// What a candidate's chance grows by with each draw that passes it over, so that on average it
// wins as often as its level says.
float NominalChanceValue(int level);

// The odds of the city's events, from data/city/random_events.json.
struct PRDSettings {
    using Weights = std::array<float, 3>;

    static const PRDSettings& Get();

    ChanceLevels Levels(GoonType goon, BusinessType business) const;

    std::array<std::array<ChanceLevels, 3>, 3> chanceLevels;  // By goon type and business type.
    Weights positiveEventsWeights;  // Funds received, business booming, upgrades cheaper.
    Weights negativeEventWeights;   // Funds lost, goon arrested, building shut down.
};

}  // namespace game
