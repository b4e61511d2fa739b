#pragma once

#include <span>

#include "engine/math/geometry.h"

// How the lights change and the vehicles drive. Lengths are design units.
namespace game {

// The last five belong to a double light, which shows both directions.
enum class TrafficLightColor {
    Green,
    Yellow,
    Red,
    GreenRed,
    YellowRed,
    RedRed,
    RedYellow,
    RedGreen
};
enum class TrafficLightGroup { NESW, NWSE, Double };

// `seconds` count from the start of the programme, which repeats every 18.
TrafficLightColor TrafficLightAt(TrafficLightGroup group, double seconds);

struct VehicleTarget {
    engine::Vec2 target;
    bool mayPass = true;  // False while its light is not green.
};

struct VehicleMotion {
    engine::Vec2 position;
    float vehicleSize = 0;  // How far it stays from a target, and from other vehicles.
    float speed = 0;
    float oldSpeed = 0;  // What it pulls away with.
    std::size_t currentTarget = 0;
};

// Drives for `seconds`, and tells whether the end of the path is reached.
bool Drive(VehicleMotion& vehicle, const VehicleMotion* vehicleInFront,
           std::span<const VehicleTarget> path, float seconds);

}  // namespace game
