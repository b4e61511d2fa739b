/*
 * Builds a city's objects from its layout and answers questions about the finished city. Build
 * reads the whole layout first, sets the city's name, place and ground, then adds businesses,
 * public buildings and, last, traffic. The two kinds of building are kept in separate lists: a
 * business is a Building under `owner` with a picture under `streets`, while a public building is
 * a picture alone.
 */
#include "game/city/map/city_buildings_script.h"

#include <algorithm>

#include "game/city/buildings/building.h"
#include "game/city/camera/camera_script.h"
#include "game/city/map/city_layout.h"
#include "game/city/map/map_position.h"
#include "game/city/post_office/post_office_building_script.h"
#include "game/city/traffic/city_traffic.h"
#include "game/city/visuals/building_visual.h"

namespace game {

void CityBuildingsScript::Build(const DataNode& file, const Object& owner) {
    const CityLayout layout = CityLayout::Read(file);
    cityName = layout.cityName;
    cityIndex = layout.cityIndex;
    cityCenter = CameraScript::instance->mainCamera.FromItem(layout.cityCenter);
    // Half-extents have no direction, so they are just scaled, without the camera's conversion
    // that the centre needs: 640 becomes 10.
    cityBounds = layout.cityBounds / WORLD_UNIT;

    Self().SetName(cityName);
    Self().SetPosition(layout.cityCenter);
    CameraScript::instance->Self().Set("asphalt", layout.asphalt);
    Self().Set("ground", layout.ground);
    Self().Set("scenery", layout.scenery);

    for (const BusinessSite& business : layout.businesses) {
        AddBusiness(business, owner);
    }
    if (layout.police) {
        publicBuildings.push_back(AddBuilding("PoliceStationBuilding", *layout.police));
    }
    if (layout.postOffice) {
        // Not through AddBuilding, which passes on a plain BuildingSite: PlaceOffice also needs
        // the pole and the flag.
        const auto office = Object::Instantiate("PostOfficeBuilding", streets)
                                .RequireComponent<PostOfficeBuildingScript>();
        office->PlaceOffice(*layout.postOffice, *this);
        publicBuildings.push_back(office);
    }
    if (layout.mechanic) {
        publicBuildings.push_back(AddBuilding("MechanicBuilding", *layout.mechanic));
    }
    Self().RequireComponent<CityTraffic>()->Build(layout.lights, layout.roads, this);
}

void CityBuildingsScript::AddBusiness(const BusinessSite& business, const Object& owner) {
    const auto visual =
        Object::Instantiate("BusinessBuilding", streets).RequireComponent<BuildingVisual>();
    // Each half gets a handle to the other before PlaceBusiness runs. The visual has no site yet
    // while the Building is created, so that step can't rely on its name or sprite.
    visual->building =
        Object::Create(fmt::format("Building {}", business.id), owner)
            .AddComponent<Building>(business.id, business.type, Handle(this), visual);
    visual->Self().SetName(fmt::format("business{}", business.id));
    visual->PlaceBusiness(business, *this);
    buildings.push_back(visual->building);
}

Handle<MapBuilding> CityBuildingsScript::AddBuilding(std::string_view address,
                                                     const BuildingSite& site) {
    const auto building = Object::Instantiate(address, streets).RequireComponent<MapBuilding>();
    building->Place(site, *this);
    return building;
}

float CityBuildingsScript::BuildingPercentage() const {
    // The casts avoid integer division: 3 of 12 bought gives 0.25, not 0.
    return static_cast<float>(std::ranges::count_if(buildings, &Building::IsBought)) /
           static_cast<float>(buildings.size());
}

bool CityBuildingsScript::IsInView() const {
    // The slot turns the tutorial's -2 and -1 into 0 and 1, so they compare with the camera's
    // places like any other city.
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
