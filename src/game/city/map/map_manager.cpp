/*
 * Reads the line-up from map.json and derives the player's place in it from the profile's mission
 * level. Countries and TutorialCities convert their parts of MapData, and Cities flattens the
 * countries into one list. The Current functions store nothing: each works its answer out again
 * from the level, so it follows the player's progress by itself.
 */
#include "game/city/map/map_manager.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "game/core/profile/player_profile_manager.h"

namespace game::MapManager {
namespace {

const DataNode& MapData() {
    static const engine::FreshlyRead<DataNode> map(
        [] { return DataNode::Load("data/city/map.json"); });
    return map.Get();
}

std::vector<std::string> ReadFileNames(const DataNode& list, std::size_t count) {
    std::vector<std::string> names;
    for (const DataNode& name : list.Items(count)) {
        names.push_back(name.Text());
    }
    return names;
}

Country ReadCountry(const DataNode& node) {
    Country country{.countryName = node["countryName"].Text(), .clubName = node["clubName"].Text()};
    for (const DataNode& county : node["counties"].Items(CITIES_PER_COUNTRY / CITIES_PER_COUNTY)) {
        country.counties.push_back(
            {county["countyName"].Text(), ReadFileNames(county["cities"], CITIES_PER_COUNTY)});
    }
    const DataNode emblem = node["stadiumFightClubEmblem"];
    const auto colors = emblem["colors"].Items(5);
    // Filled by position, and all nine values are plain numbers, so a changed order would go
    // unnoticed: four indexes, then the five colours.
    country.stadiumFightClubEmblem = {
        emblem["shield"].Int(), emblem["symbol"].Int(),
        emblem["banner"].Int(), emblem["flagScheme"].Int(),
        colors[0].Int(),        colors[1].Int(),
        colors[2].Int(),        colors[3].Int(),
        colors[4].Int(),
    };
    return country;
}

MapPosition CurrentPosition() {
    return MapPosition::Of(PlayerProfileManager::instance->LogicalPlayerMissionLevel());
}

}  // namespace

const std::vector<Country>& Countries() {
    static const engine::FreshlyRead<std::vector<Country>> countries(
        [] { return MapData()["countries"].List(ReadCountry); });
    return countries.Get();
}

const std::vector<std::string>& TutorialCities() {
    static const engine::FreshlyRead<std::vector<std::string>> cities(
        [] { return ReadFileNames(MapData()["tutorialCities"], TUTORIAL_CITIES); });
    return cities.Get();
}

const std::vector<std::string>& Cities() {
    static const auto cities = [] {
        std::vector<std::string> all;
        // Walking countries, then counties, keeps the order of play, so with full counties a
        // city's index here is its level less FIRST_CITY_LEVEL.
        for (const Country& country : Countries()) {
            for (const County& county : country.counties) {
                all.insert(all.end(), county.cities.begin(), county.cities.end());
            }
        }
        return all;
    }();
    return cities;
}

int TotalCitiesCount() {
    return static_cast<int>(Cities().size());
}

const Country& CurrentCountry() {
    // An index past the list makes `at` throw. The tutorial's levels give country 0, since -2 and
    // -1 divided by CITIES_PER_COUNTRY round towards zero.
    return Countries().at(CurrentCountryInt());
}

int CurrentCountryInt() {
    return CurrentPosition().country;
}

int CurrentCountyInt() {
    return CurrentPosition().county;
}

int CurrentCityInt() {
    return CurrentPosition().city;
}

int CurrentCountyOverall() {
    // The plain level, not the logical one the others use. Seven cities past the first, 7 / 3
    // gives two counties left behind; during the tutorial the result is 0.
    const int level = PlayerProfileManager::instance->PlayerMissionLevel();
    return (level - FIRST_CITY_LEVEL) / CITIES_PER_COUNTY;
}

}  // namespace game::MapManager
