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

// Where the rules above have brought a player at `missionLevel` who has played on one map all
// along.
constexpr int LogicalLevelAt(int missionLevel, int totalCities) {
    if (totalCities <= 0 || missionLevel < FIRST_CITY_LEVEL + totalCities) {
        return missionLevel;
    }
    return (missionLevel - FIRST_CITY_LEVEL) % totalCities + FIRST_CITY_LEVEL;
}

// Whether the rules above can have brought a player at `missionLevel` to `logicalLevel`, also on a
// map that has since grown by whole countries: through the first country the two are the same, and
// after it the logical level is a city of the map, no further on than the mission level and at the
// same place within a country.
constexpr bool CanBeLogicalLevel(int logicalLevel, int missionLevel, int totalCities) {
    if (missionLevel <= LAST_LEVEL_OF_FIRST_COUNTRY) {
        return logicalLevel == missionLevel;
    }
    const int lastCityLevel = FIRST_CITY_LEVEL + totalCities - 1;
    return logicalLevel >= FIRST_CITY_LEVEL && logicalLevel <= lastCityLevel &&
           logicalLevel <= missionLevel && (missionLevel - logicalLevel) % CITIES_PER_COUNTRY == 0;
}

// Within its country.
constexpr int CountyOf(int logicalLevel) {
    return (logicalLevel - FIRST_CITY_LEVEL) % CITIES_PER_COUNTRY / CITIES_PER_COUNTY;
}

}  // namespace game
