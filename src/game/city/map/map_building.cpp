/*
 * Places a building's picture and markers in its city and works out where it can be tapped. Place
 * must run first, since the rest uses the site, city and name plate it stores. The tap area stays
 * in design units from the city's centre, so Covers converts the point to those, while the bounds
 * go the other way, into world and then screen units.
 */
#include "game/city/map/map_building.h"

#include "engine/text/text_tools.h"
#include "game/city/camera/camera_script.h"
#include "game/city/map/city_buildings_script.h"

namespace game {
namespace {

// Plates are wide, so they move towards the middle, clear of the side buttons, and up against their
// own building, clear of the one in front.
constexpr float NAME_PLATE_INSET = 0.8f;
constexpr float NAME_PLATE_LIFT = 110;

const Camera2D& Camera() {
    return CameraScript::instance->mainCamera;
}

}  // namespace

void MapBuilding::Place(const BuildingSite& inSite, CityBuildingsScript& inCity) {
    city = &inCity;
    site = inSite;
    Self().Set("placement", site.Placement());
    namePlate = AddMarker("BuildingOnHoldInfoPanel", {site.namePlate.x * NAME_PLATE_INSET,
                                                      site.namePlate.y - NAME_PLATE_LIFT});
    namePlate.Set("name", ToUpper(site.screenName));
    namePlate.Set("icon", Property<std::string>("icon"));
}

Object MapBuilding::AddMarker(std::string_view address, Vec2 at) {
    const Object marker = Object::Instantiate(address, city->markers);
    marker.SetPosition(at);
    // A MapMarker passes its tap on to `building`, so each sign in the template needs it set.
    for (const auto& sign : marker.GetComponentsInChildren<MapMarker>()) {
        sign->building = this;
    }
    return marker;
}

bool MapBuilding::Covers(Vec2 screenPoint) const {
    const Vec2 inCity = Camera().ToItem(Camera().ScreenToWorld(screenPoint) - city->cityCenter);
    return PolygonContains(site.tapArea, inCity);
}

Rect MapBuilding::WorldBounds() const {
    const Rect area = BoundsOf(site.tapArea);
    // World y grows upwards, so the layout's bottom edge gives the lower corner: an area from
    // (-64, -128) to (64, 0) starts at (-1, 0) from the centre and measures 2 by 2.
    const Vec2 corner = city->cityCenter + Camera().FromItem({area.x, area.y + area.height});
    return {corner.x, corner.y, area.width / WORLD_UNIT, area.height / WORLD_UNIT};
}

Rect MapBuilding::ScreenBounds() const {
    const Rect bounds = WorldBounds();
    const Vec2 corner{bounds.x, bounds.y};
    const Vec2 corners[] = {Camera().WorldToScreen(corner),
                            Camera().WorldToScreen(corner + bounds.Size())};
    // Sorts the corners again, since the lower one in the world need not have the smaller y on
    // screen.
    return BoundsOf(corners);
}

void MapBuilding::AppearAnimation(bool shown) {
    namePlate.Set("shown", shown);
}

REGISTER_COMPONENT(MapMarker);

}  // namespace game
