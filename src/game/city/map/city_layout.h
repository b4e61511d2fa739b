#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"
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

DataNode LoadCityLayout(const std::string& file);

}  // namespace game
