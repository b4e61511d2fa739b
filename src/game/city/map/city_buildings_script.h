#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "game/prelude.h"

namespace game {

class Building;
class MapBuilding;
struct BuildingSite;
struct BusinessSite;

// One city on the map: its streets, its buildings and the markers above them.
class CityBuildingsScript : public Component {
public:
    using Component::Component;

    // Builds it from its file. The buildings go under `owner`, so that they keep earning while the
    // map is hidden.
    void Build(const DataNode& layout, const Object& owner);

    // The share of its buildings that is bought, 0 to 1.
    float BuildingPercentage() const;
    bool IsInView() const;

    // Those of the bought businesses and the public buildings.
    void ShowNamePlates(bool shown) const;

    std::string cityName;
    int cityIndex = 0;  // 0 to 2 in a county; -2 and -1 in the tutorial.
    Vec2 cityCenter;    // In world units.
    Vec2 cityBounds;    // Half-extents.
    std::vector<Handle<Building>> buildings;

    // What stands on the ground, drawn by its y, and what floats above all of it.
    const Object streets = Find("streets");
    const Object markers = Find("markers");

private:
    void AddBusiness(const BusinessSite& business, const Object& owner);
    Handle<MapBuilding> AddBuilding(std::string_view address, const BuildingSite& site);

    std::vector<Handle<MapBuilding>> publicBuildings;
};

}  // namespace game
