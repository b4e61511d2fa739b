#include "game/city/map/city_buildings_script.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "game/city/buildings/building.h"
#include "game/city/camera/camera_script.h"
#include "game/city/map/map_position.h"
#include "game/city/traffic/city_traffic.h"
#include "game/city/visuals/building_visual.h"

namespace game {
namespace {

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

constexpr auto BUSINESS_TYPE_NAMES = NamesOf<BusinessType, NameOf>();

constexpr struct {
    std::string_view key;
    std::string_view address;
} PUBLIC_BUILDINGS[] = {
    {"police", "PoliceStationBuilding"},
    {"postOffice", "PostOfficeBuilding"},
    {"mechanic", "MechanicBuilding"},
};

Value::List Placements(const DataNode& sprites) {
    return sprites.List(
        [](const DataNode& node) { return Value(PlacedSprite::Read(node).Placement()); });
}

}  // namespace

void CityBuildingsScript::Build(const DataNode& layout, const Object& owner) {
    const Vec2 center = layout["cityCenter"].AsVec2();
    cityName = layout["cityName"].Text();
    cityIndex = layout["cityIndex"].Int();
    cityCenter = CameraScript::instance->mainCamera.FromItem(center);
    cityBounds = layout["cityBounds"].AsVec2() / WORLD_UNIT;

    Self().SetName(cityName);
    Self().SetPosition(center);
    CameraScript::instance->Self().Set("asphalt", layout["asphalt"].AsColor());
    Self().Set("ground", Placements(layout["ground"]));
    Self().Set("scenery", Placements(layout["scenery"]));

    for (const DataNode& business : layout["businesses"].Items()) {
        AddBusiness(business, owner);
    }
    for (const auto& [key, address] : PUBLIC_BUILDINGS) {
        if (layout.Has(key)) {
            publicBuildings.push_back(AddBuilding(address, layout[key]));
        }
    }
    Self().RequireComponent<CityTraffic>()->Build(layout["traffic"], this);
}

void CityBuildingsScript::AddBusiness(const DataNode& business, const Object& owner) {
    const auto visual =
        Object::Instantiate("BusinessBuilding", streets).RequireComponent<BuildingVisual>();
    const auto type = business["type"].OneOf<BusinessType>(BUSINESS_TYPE_NAMES);
    const int id = business["id"].Int();
    visual->building = Object::Create(fmt::format("Building {}", id), owner)
                           .AddComponent<Building>(id, type, Handle(this), visual);
    visual->Self().SetName(fmt::format("business{}", id));
    visual->Place(business, *this);
    buildings.push_back(visual->building);
}

Handle<MapBuilding> CityBuildingsScript::AddBuilding(std::string_view address,
                                                     const DataNode& entry) {
    const auto building = Object::Instantiate(address, streets).RequireComponent<MapBuilding>();
    building->Place(entry, *this);
    return building;
}

float CityBuildingsScript::BuildingPercentage() const {
    return static_cast<float>(std::ranges::count_if(buildings, &Building::IsBought)) /
           static_cast<float>(buildings.size());
}

bool CityBuildingsScript::IsInView() const {
    return CitySlot(cityIndex) == CameraScript::instance->CurrentActiveCity();
}

void CityBuildingsScript::ShowNamePlates(bool shown) const {
    for (const auto& building : buildings) {
        building->visual->AppearAnimation(shown && building->IsBought());
    }
    for (const auto& building : publicBuildings) {
        building->AppearAnimation(shown);
    }
}

REGISTER_COMPONENT(CityBuildingsScript);

}  // namespace game
