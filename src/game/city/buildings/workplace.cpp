/*
 * Both getters read through cityBuildingsScript, so it must be set before either is called.
 */
#include "game/city/buildings/workplace.h"

#include "game/city/map/city_buildings_script.h"

namespace game {

const std::string& Workplace::CityName() const {
    return cityBuildingsScript->cityName;
}

int Workplace::CityIndex() const {
    return cityBuildingsScript->cityIndex;
}

}  // namespace game
