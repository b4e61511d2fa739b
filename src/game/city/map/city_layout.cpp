/*
 * Turns a city's JSON into plain CityLayout values and creates no objects from them.
 * CityLayout::Read hands each section to the reader of its part, and a derived site first reads
 * its base from the same node, then its own keys. Sprites that need no further handling become
 * placements at once, through PlacedSprite::Placement, which looks up their size and foot in a
 * shared sprite file; buildings keep theirs until they are placed.
 */
#include "game/city/map/city_layout.h"

#include "engine/base/enum_names.h"
#include "engine/base/fresh_start.h"

namespace game {
namespace {

// These spellings have to match the city files, since OneOf looks the file's text up in the table
// made from them. A new enumerator needs its own case, or its name comes out empty.
constexpr std::string_view NameOf(BusinessType type) {
    switch (type) {
        case BusinessType::Legal:
            return "Legal";
        case BusinessType::SemiLegal:
            return "SemiLegal";
        case BusinessType::Illegal:
            return "Illegal";
    }
    return {};
}

constexpr std::string_view NameOf(TrafficLightGroup group) {
    switch (group) {
        case TrafficLightGroup::NESW:
            return "NESW";
        case TrafficLightGroup::NWSE:
            return "NWSE";
        case TrafficLightGroup::Double:
            return "Double";
    }
    return {};
}

constexpr auto BUSINESS_TYPE_NAMES = NamesOf<BusinessType, NameOf>();
constexpr auto GROUP_NAMES = NamesOf<TrafficLightGroup, NameOf>();

// A part that always moves plays again at once, so it has no time between plays.
Value ReadPart(const DataNode& part) {
    const bool always = part["alwaysAnimate"].Bool();
    return Value::Record{
        {"placement", PlacedSprite::Read(part).Placement()},
        {"motion", part["motion"].Text()},
        {"clipLength", part["clipLength"].Float()},
        {"loopCount", part.Int("loopCount", 1)},
        {"minTime", always ? 0 : part["minTime"].Float()},
        {"maxTime", always ? 0 : part["maxTime"].Float()},
    };
}

Value::List Placements(const DataNode& sprites) {
    return sprites.List(
        [](const DataNode& node) { return Value(PlacedSprite::Read(node).Placement()); });
}

TrafficLightSite ReadLight(const DataNode& light) {
    return {light["group"].OneOf<TrafficLightGroup>(GROUP_NAMES), light["direction"].Text(),
            light["at"].AsVec2()};
}

RoadLayout ReadRoad(const DataNode& entry) {
    RoadLayout road{entry["direction"].Text(), entry["start"].AsVec2()};
    for (const DataNode& target : entry["targets"].Items()) {
        // Both lists grow by one for each target, so the same index gives a point and its light; a
        // target that names no light gets -1.
        road.targets.push_back(target["at"].AsVec2());
        road.lightOfTarget.push_back(target.Int("light", -1));
    }
    return road;
}

template <class Site>
std::optional<Site> ReadIfThere(const DataNode& layout, std::string_view key) {
    // A missing key gives an empty optional, and CityBuildingsScript::Build then puts up no such
    // building.
    return layout.Has(key) ? std::optional(Site::Read(layout[key])) : std::nullopt;
}

}  // namespace

PlacedSprite PlacedSprite::Read(const DataNode& node) {
    return {node["sprite"].Text(), node["at"].AsVec2()};
}

Value::Record PlacedSprite::Placement() const {
    static const FreshlyRead<DataNode> sprites(
        [] { return DataNode::Load("data/city/sprites.json"); });
    const DataNode frame = sprites.Get()[sprite];
    // `foot` is the point inside the picture that stands on `at`: with `at` (100, 200) and a foot
    // of (32, 60) the corner is (68, 140). Depth stays at 200, so pictures sort by where they
    // stand and not by how tall they are.
    const Vec2 corner = at - frame["foot"].AsVec2();
    const Vec2 size = frame["size"].AsVec2();
    return {{"sprite", sprite}, {"x", corner.x},    {"y", corner.y},
            {"width", size.x},  {"height", size.y}, {"depth", at.y}};
}

BuildingSite BuildingSite::Read(const DataNode& node) {
    // Filled by position, in the order the members are declared. `indicator` and `namePlate` are
    // both points, so swapping them would still compile.
    return {PlacedSprite::Read(node), node["screenName"].Text(),
            node["tapArea"].List([](const DataNode& point) { return point.AsVec2(); }),
            node["indicator"].AsVec2(), node["namePlate"].AsVec2()};
}

BusinessSite BusinessSite::Read(const DataNode& node) {
    BusinessSite business{BuildingSite::Read(node)};
    business.id = node["id"].Int();
    business.type = node["type"].OneOf<BusinessType>(BUSINESS_TYPE_NAMES);
    business.parts = node["parts"].List(ReadPart);
    business.goonSpot = node["goonSpot"].AsVec2();
    // Any other text, a misspelt one included, reads as false.
    business.goonFacesWest = node["goonDirection"].Text() == "SouthWest";
    return business;
}

PostOfficeSite PostOfficeSite::Read(const DataNode& node) {
    const DataNode flag = node["flag"];
    // The flag's own `at` is its raised place. With y growing downwards, raised at -90 and lowered
    // at -50 gives a drop of 40.
    return {BuildingSite::Read(node), PlacedSprite::Read(node["pole"]), PlacedSprite::Read(flag),
            flag["loweredAt"].AsVec2().y - flag["at"].AsVec2().y};
}

CityLayout CityLayout::Read(const DataNode& node) {
    const DataNode traffic = node["traffic"];
    return {
        .cityName = node["cityName"].Text(),
        .cityIndex = node["cityIndex"].Int(),
        .cityCenter = node["cityCenter"].AsVec2(),
        .cityBounds = node["cityBounds"].AsVec2(),
        .asphalt = node["asphalt"].AsColor(),
        .ground = Placements(node["ground"]),
        .scenery = Placements(node["scenery"]),
        .businesses = node["businesses"].List(BusinessSite::Read),
        .police = ReadIfThere<BuildingSite>(node, "police"),
        .postOffice = ReadIfThere<PostOfficeSite>(node, "postOffice"),
        .mechanic = ReadIfThere<BuildingSite>(node, "mechanic"),
        .lights = traffic["lights"].List(ReadLight),
        .roads = traffic["roads"].List(ReadRoad),
    };
}

// `file` is a bare name as MapManager lists them, without folder or extension.
DataNode LoadCityLayout(const std::string& file) {
    return DataNode::Load("data/city/cities/" + file + ".json");
}

}  // namespace game
