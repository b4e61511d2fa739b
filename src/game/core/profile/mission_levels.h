#pragma once

// The mission level counts the cities reached. The logical level is the place on the map: the same
// number until the last city, after which it starts again from the first.
namespace game {

inline constexpr int FIRST_CITY_LEVEL = 3;  // The levels below are the tutorial.
inline constexpr int CITIES_PER_COUNTY = 3;
inline constexpr int CITIES_PER_COUNTRY = 15;
inline constexpr int LAST_LEVEL_OF_FIRST_COUNTRY = FIRST_CITY_LEVEL + CITIES_PER_COUNTRY - 1;

// The last city leads back to the first. A player whose logical level is the one that the mission
// level reaches leaves it as he enters a new country; one kept elsewhere on the map leaves it
// wherever he is in his country, rather than for a city past the map.
constexpr int NextLogicalLevel(int logicalLevel, int newMissionLevel, int totalCities) {
    if (logicalLevel == newMissionLevel) {
        return logicalLevel;
    }
    const bool leavesLastCity = logicalLevel == FIRST_CITY_LEVEL + totalCities - 1;
    return leavesLastCity ? FIRST_CITY_LEVEL : logicalLevel + 1;
}

// Where the rules above have brought a player at `missionLevel` who has played on one map all
// along.
constexpr int LogicalLevelAt(int missionLevel, int totalCities) {
    if (totalCities <= 0 || missionLevel < FIRST_CITY_LEVEL + totalCities) {
        return missionLevel;
    }
    return (missionLevel - FIRST_CITY_LEVEL) % totalCities + FIRST_CITY_LEVEL;
}

// First, second or third of its county. The missions go by the mission level's, the map by the
// logical level's, so the two must agree.
constexpr int CityInCounty(int level) {
    return (level - FIRST_CITY_LEVEL) % CITIES_PER_COUNTY;
}

// Whether a saved `logicalLevel` can stand with `missionLevel`: through the first country the two
// are the same, and after it any city of the map will do that stands where the mission level does
// in its county, also one that the rules above would not have reached, such as the player's place
// on a map that has changed since.
constexpr bool CanBeLogicalLevel(int logicalLevel, int missionLevel, int totalCities) {
    if (missionLevel <= LAST_LEVEL_OF_FIRST_COUNTRY) {
        return logicalLevel == missionLevel;
    }
    const bool onTheMap =
        logicalLevel >= FIRST_CITY_LEVEL && logicalLevel < FIRST_CITY_LEVEL + totalCities;
    return onTheMap && CityInCounty(logicalLevel) == CityInCounty(missionLevel);
}

// Within its country.
constexpr int CountyOf(int logicalLevel) {
    return (logicalLevel - FIRST_CITY_LEVEL) % CITIES_PER_COUNTRY / CITIES_PER_COUNTY;
}

}  // namespace game
