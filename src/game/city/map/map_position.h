#pragma once

namespace game {

inline constexpr int CITIES_PER_COUNTY = 3;
inline constexpr int COUNTIES_PER_COUNTRY = 5;
inline constexpr int CITIES_PER_COUNTRY = CITIES_PER_COUNTY * COUNTIES_PER_COUNTRY;

// The mission level of the first city after the tutorial.
inline constexpr int FIRST_CITY_LEVEL = 3;

// Where a mission level lies on the map. The tutorial's cities come out as -2 and -1.
struct MapPosition {
    int country = 0;
    int county = 0;  // Within the country.
    int city = 0;    // Within the county.

    static constexpr MapPosition Of(int missionLevel) {
        const int index = missionLevel - FIRST_CITY_LEVEL;
        return {index / CITIES_PER_COUNTRY, index % CITIES_PER_COUNTRY / CITIES_PER_COUNTY,
                index % CITIES_PER_COUNTY};
    }
};

// A city's place on screen, 0 to 2 from the bottom. The tutorial's cities take the first two.
constexpr int CitySlot(int cityIndex) {
    constexpr int TUTORIAL_CITIES = 2;
    return (cityIndex < 0 ? cityIndex + TUTORIAL_CITIES : cityIndex) % CITIES_PER_COUNTY;
}

}  // namespace game
