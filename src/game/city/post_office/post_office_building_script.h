#pragma once

#include "game/city/map/map_building.h"

namespace game {

// Raises its flag while the day's free rewards are waiting, and leads to them.
class PostOfficeBuildingScript : public MapBuilding {
public:
    using MapBuilding::MapBuilding;

    void PlaceOffice(const PostOfficeSite& office, CityBuildingsScript& city);
    void ClickUp() override;

    void PostOfficeBuildingOn(bool on);

private:
    Object postOfficeOnIndicator;
};

}  // namespace game
