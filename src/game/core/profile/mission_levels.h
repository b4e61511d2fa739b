#pragma once

// The mission level counts the cities reached. The logical level is the place on the map: the same
// number until the last city, after which it starts again from the first.
namespace game {

inline constexpr int FIRST_CITY_LEVEL = 3;  // The levels below are the tutorial.
inline constexpr int CITIES_PER_COUNTY = 3;
inline constexpr int CITIES_PER_COUNTRY = 15;
inline constexpr int LAST_LEVEL_OF_FIRST_COUNTRY = FIRST_CITY_LEVEL + CITIES_PER_COUNTRY - 1;

constexpr int NextLogicalLevel(int logicalLevel, int newMissionLevel, int totalCities) {
    if (logicalLevel == newMissionLevel) {
        return logicalLevel;
    }
    const bool entersCountry = newMissionLevel % CITIES_PER_COUNTRY == FIRST_CITY_LEVEL;
    const bool leavesLastCity = logicalLevel == FIRST_CITY_LEVEL + totalCities - 1;
    return entersCountry && leavesLastCity ? FIRST_CITY_LEVEL : logicalLevel + 1;
}

// Within its country.
constexpr int CountyOf(int logicalLevel) {
    return (logicalLevel - FIRST_CITY_LEVEL) % CITIES_PER_COUNTRY / CITIES_PER_COUNTY;
}

}  // namespace game
