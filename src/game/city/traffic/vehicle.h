#pragma once

#include "game/city/camera/clickable.h"
#include "game/city/map/city_layout.h"
#include "game/city/traffic/traffic_rules.h"

namespace game {

// A car on the map. It honks when it is tapped, and goes at the end of its road.
class Vehicle : public IClickable {
public:
    using IClickable::IClickable;

    void Init(const PlacedSprite& model, float minSpeed, float maxSpeed);
    void DriveOn(const VehicleMotion* vehicleInFront, std::span<const VehicleTarget> path);
    const VehicleMotion& Motion() const { return motion; }

    void ClickDown() override;

private:
    VehicleMotion motion;
    Vec2 foot;  // The point of its picture that touches the road.
};

}  // namespace game
