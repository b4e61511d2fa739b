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
    virtual void Place(const DataNode& entry, CityBuildingsScript& city);

    bool Covers(Vec2 screenPoint) const override;
    Rect WorldBounds() const;  // Of the tap area.
    Rect ScreenBounds() const;

    // Fades the name plate in or out.
    void AppearAnimation(bool shown);

    const std::string& ScreenName() const { return site.screenName; }

protected:
    // Makes a template above the city's streets, with its origin at a point of the layout.
    Object AddMarker(std::string_view address, Vec2 at) const;

    BuildingSite site;
    Object namePlate;

private:
    Handle<CityBuildingsScript> city;
};

}  // namespace game
