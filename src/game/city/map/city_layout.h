#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "game/city/buildings/business_type.h"
#include "game/city/traffic/traffic_rules.h"
#include "game/prelude.h"

// A city's file, as docs/town.md describes it. Points are design units from the city's centre.
namespace game {

// Design units in one unit of the camera's world.
inline constexpr float WORLD_UNIT = 64;

struct PlacedSprite {
    static PlacedSprite Read(const DataNode& node);

    // What the template MapSprite takes as its `placement`.
    Value::Record Placement() const;

    std::string sprite;
    Vec2 at;
};

// Where a building stands, and its markers.
struct BuildingSite : PlacedSprite {
    static BuildingSite Read(const DataNode& node);

    std::string screenName;
    std::vector<Vec2> tapArea;
    Vec2 indicator;
    Vec2 namePlate;
};

// A business's lot: its site, the parts of its picture that move, and where its goon stands.
struct BusinessSite : BuildingSite {
    static BusinessSite Read(const DataNode& node);

    int id = 0;
    BusinessType type = BusinessType::Legal;
    Value::List parts;  // As the template BuildingAnimation takes them.
    Vec2 goonSpot;
    bool goonFacesWest = false;
};

struct PostOfficeSite : BuildingSite {
    static PostOfficeSite Read(const DataNode& node);

    PlacedSprite pole;
    PlacedSprite flag;
    float flagDrop = 0;  // From the raised flag to the lowered one.
};

struct TrafficLightSite {
    TrafficLightGroup group = TrafficLightGroup::NESW;
    std::string direction;
    Vec2 at;
};

struct RoadLayout {
    std::string direction;
    Vec2 start;
    std::vector<Vec2> targets;
    std::vector<int> lightOfTarget;  // Into the city's lights, or negative for none.
};

// A whole file, read before anything is built from it.
struct CityLayout {
    static CityLayout Read(const DataNode& node);

    std::string cityName;
    int cityIndex = 0;
    Vec2 cityCenter;  // On the map, in design units.
    Vec2 cityBounds;
    Color asphalt;
    Value::List ground;  // Placements, as the template MapSprite takes them.
    Value::List scenery;
    std::vector<BusinessSite> businesses;
    std::optional<BuildingSite> police;
    std::optional<PostOfficeSite> postOffice;
    std::optional<BuildingSite> mechanic;
    std::vector<TrafficLightSite> lights;
    std::vector<RoadLayout> roads;
};

DataNode LoadCityLayout(const std::string& file);

}  // namespace game
