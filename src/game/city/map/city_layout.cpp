#include "game/city/map/city_layout.h"

namespace game {

PlacedSprite PlacedSprite::Read(const DataNode& node) {
    return {node["sprite"].Text(), node["at"].AsVec2()};
}

Value::Record PlacedSprite::Placement() const {
    static const DataNode sprites = DataNode::Load("data/city/sprites.json");
    const DataNode frame = sprites[sprite];
    const Vec2 corner = at - frame["foot"].AsVec2();
    const Vec2 size = frame["size"].AsVec2();
    return {{"sprite", sprite}, {"x", corner.x},    {"y", corner.y},
            {"width", size.x},  {"height", size.y}, {"depth", at.y}};
}

BuildingSite BuildingSite::Read(const DataNode& node) {
    return {PlacedSprite::Read(node), node["screenName"].Text(),
            node["tapArea"].List([](const DataNode& point) { return point.AsVec2(); }),
            node["indicator"].AsVec2(), node["namePlate"].AsVec2()};
}

DataNode LoadCityLayout(const std::string& file) {
    return DataNode::Load("data/city/cities/" + file + ".json");
}

}  // namespace game
