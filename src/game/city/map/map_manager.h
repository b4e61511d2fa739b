#pragma once

#include <string>
#include <vector>

#include "game/city/map/map_position.h"
#include "game/cloud/records/club_records.h"

namespace game {

struct County {
    std::string countyName;
    std::vector<std::string> cities;  // Files in data/city/cities.
};

struct Country {
    std::string countryName;
    std::vector<County> counties;

    // The club that holds this country's stadiums.
    std::string clubName;
    ClubEmblemIndexes stadiumFightClubEmblem;
};

// The line-up of countries, counties and cities, and where the player stands in it.
namespace MapManager {

const std::vector<Country>& Countries();
const std::vector<std::string>& TutorialCities();
const std::vector<std::string>& Cities();  // All but the tutorial's, in the order of play.
int TotalCitiesCount();

const Country& CurrentCountry();
int CurrentCountryInt();
int CurrentCountyInt();
int CurrentCityInt();

// Counties left behind. Unlike the others it keeps counting when the map starts over.
int CurrentCountyOverall();

}  // namespace MapManager
}  // namespace game
