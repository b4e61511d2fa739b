#pragma once

#include <array>

#include "game/city/buildings/business_type.h"
#include "game/goons/definitions/kinds.h"

namespace game {

// How often luck strikes, in per cent.
enum class NominalChanceLevel {
    Five,
    Ten,
    Fifteen,
    Twenty,
    TwentyFive,
    Thirty,
    ThirtyFive,
    Forty,
    FortyFive,
    Fifty
};

// A figure for good luck and one for bad.
template <class T>
struct Luck {
    T positive{};
    T negative{};
};

// The odds of the city's events, from data/city/random_events.json.
struct PRDSettings {
    using Weights = std::array<float, 3>;
    using LevelsByBusiness = std::array<Luck<NominalChanceLevel>, 3>;

    static const PRDSettings& Get();

    // What a candidate's chance grows by with each draw that passes it over, so that on average it
    // wins as often as its level says.
    Luck<float> GetNominalChanceValues(BusinessType business, GoonType goon) const;
    Luck<int> GetNominalChanceLevelForDisplay(BusinessType business,
                                              GoonType goon) const;  // Per cent.

    std::array<LevelsByBusiness, 3> chanceLevels;  // By goon type.
    Weights positiveEventsWeights;  // Funds received, business booming, upgrades cheaper.
    Weights negativeEventWeights;   // Funds lost, goon arrested, building shut down.
};

}  // namespace game
