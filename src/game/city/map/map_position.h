#pragma once

#include "game/core/profile/mission_levels.h"

namespace game {

// Where a mission level lies on the map. The tutorial's cities come out as -2 and -1.
struct MapPosition {
    int country = 0;
    int county = 0;  // Within the country.
    int city = 0;    // Within the county.

    static constexpr MapPosition Of(int missionLevel) {
        const int index = missionLevel - FIRST_CITY_LEVEL;
        return {index / CITIES_PER_COUNTRY, CountyOf(missionLevel), CityInCounty(missionLevel)};
    }
};

inline constexpr int TUTORIAL_CITIES = 2;

// A city's place on screen, 0 to 2 from the bottom. The tutorial's cities take the first two.
constexpr int CitySlot(int cityIndex) {
    return (cityIndex < 0 ? cityIndex + TUTORIAL_CITIES : cityIndex) % CITIES_PER_COUNTY;
}

}  // namespace game
