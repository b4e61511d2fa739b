/*
 * Works out a light's colour from the time alone and moves one vehicle a step along its path.
 * Neither function keeps state: the caller passes the time, the vehicle in front and each target's
 * mayPass anew.
 */
#include "game/city/traffic/traffic_rules.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum TrafficLightColor;

struct Phase {
    double seconds;
    std::array<TrafficLightColor, 3> colors;  // By group.
};

// Must equal the sum of the durations below; with a smaller sum, the search in TrafficLightAt
// could run past the table.
constexpr double CYCLE_SECONDS = 18;
constexpr Phase PROGRAMME[] = {
    {5, {Green, Red, GreenRed}},   {1, {Yellow, Red, YellowRed}}, {2, {Red, Red, RedRed}},
    {1, {Red, Yellow, RedYellow}}, {5, {Red, Green, RedGreen}},   {1, {Red, Yellow, RedYellow}},
    {2, {Red, Red, RedRed}},       {1, {Yellow, Red, YellowRed}},
};

}  // namespace

TrafficLightColor TrafficLightAt(TrafficLightGroup group, double seconds) {
    const Phase* phase = PROGRAMME;
    // At 25.5 seconds 7.5 are left; taking off 5 and 1 leaves 1.5, inside the third phase, where
    // all is red.
    for (double left = std::fmod(seconds, CYCLE_SECONDS); left >= phase->seconds; ++phase) {
        left -= phase->seconds;
    }
    return phase->colors[static_cast<int>(group)];
}

bool Drive(VehicleMotion& vehicle, const VehicleMotion* vehicleInFront,
           std::span<const VehicleTarget> path, float seconds) {
    // Too close: it stands still for this call and takes over the speed in front, so a queue stops
    // and pulls away together.
    if (vehicleInFront && (vehicleInFront->position - vehicle.position).Length() <
                              vehicleInFront->vehicleSize + vehicle.vehicleSize) {
        vehicle.speed = vehicleInFront->speed;
        return false;
    }
    const VehicleTarget& next = path[vehicle.currentTarget];
    const engine::Vec2 way = next.target - vehicle.position;
    if (way.Length() >= vehicle.vehicleSize) {
        const float distance = std::min(vehicle.speed * seconds, way.Length());
        vehicle.position = vehicle.position + way.Normalized() * distance;
        return false;
    }
    if (vehicle.currentTarget + 1 == path.size()) {
        return true;
    }
    // At a closed light the target stays current, so mayPass is asked again on the next call and
    // oldSpeed restores the speed.
    vehicle.speed = next.mayPass ? vehicle.oldSpeed : 0;
    vehicle.currentTarget += next.mayPass ? 1 : 0;
    return false;
}

}  // namespace game
