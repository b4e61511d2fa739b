#pragma once

#include <string>

#include "game/city/camera/clickable.h"
#include "game/city/map/city_layout.h"

namespace game {

class CityBuildingsScript;

// A building's picture on the map, with its tap area and name plate. Its template derives from
// MapBuilding.qml.
class MapBuilding : public IClickable {
public:
    using IClickable::IClickable;

    // Stands it on its site in a city. A derived class adds its own markers.
    virtual void Place(const BuildingSite& inSite, CityBuildingsScript& inCity);

    bool Covers(Vec2 screenPoint) const override;
    Rect WorldBounds() const;  // Of the tap area.
    Rect ScreenBounds() const;

    // Fades the name plate in or out.
    void AppearAnimation(bool shown);

    const std::string& ScreenName() const { return site.screenName; }
    const std::string& Sprite() const { return site.sprite; }

protected:
    // Makes a template above the city's streets, with its origin at a point of the layout.
    Object AddMarker(std::string_view address, Vec2 at);

    BuildingSite site;
    Object namePlate;

private:
    Handle<CityBuildingsScript> city;
};

// A sign above a building. A tap on it is a tap on the building.
class MapMarker : public IClickable {
public:
    using IClickable::IClickable;

    void ClickUp() override { building->ClickUp(); }

    Handle<MapBuilding> building;
};

}  // namespace game
