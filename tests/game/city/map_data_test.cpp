/*
 * Walks through the data of all cities in the order they are played, tutorial first, and checks
 * that places, building numbers, pictures and prices fit together.
 */
#include <gtest/gtest.h>

#include "game/city/buildings/building_data.h"
#include "game/city/map/city_layout.h"
#include "game/city/map/map_manager.h"

namespace game {
namespace {

// A building's number on the map counts from its city's first, and a city is shown by its slot.
TEST(MapData, EveryCityHasItsPlaceAndEveryBusinessItsPictureAndPrices) {
    std::vector<std::string> files = MapManager::TutorialCities();
    files.insert(files.end(), MapManager::Cities().begin(), MapManager::Cities().end());
    // Starts below the first regular city by the number of tutorial cities, and goes up by one per
    // file, so the order of the list matters.
    int missionLevel = FIRST_CITY_LEVEL - TUTORIAL_CITIES;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const DataNode city = LoadCityLayout(file);
        EXPECT_EQ(city["cityIndex"].Int(), MapPosition::Of(missionLevel++).city);

        const auto businesses = city["businesses"].Items();
        double lastPrice = 0;
        for (int position = 0; const DataNode& business : businesses) {
            const int id = business["id"].Int();
            // Ids may run up or down from the first one, but without gaps.
            EXPECT_EQ(std::abs(id - businesses.front()["id"].Int()), position++);
            EXPECT_NO_THROW(BuildingSite::Read(business).Placement());
            const double price = BuildingData::Load(id, {}).initialBuildingPrice;
            // Compares with the previous price while storing this one, so prices must rise
            // strictly within a city.
            EXPECT_GT(price, std::exchange(lastPrice, price));
        }
    }
}

}  // namespace
}  // namespace game
