#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "game/city/traffic/traffic_rules.h"
#include "game/prelude.h"

namespace game {

class CityBuildingsScript;
class Vehicle;

// A city's traffic lights and vehicles. The more of the city is bought, the busier its roads; they
// stand still while another city is in view.
class CityTraffic : public Component {
public:
    using Component::Component;

    void Build(const DataNode& traffic, Handle<CityBuildingsScript> inCity);

private:
    struct TrafficLight {
        TrafficLightGroup group;
        std::string direction;
        Vec2 at;
        Object picture;
        std::optional<TrafficLightColor> color;
    };

    struct VehicleInstantiator {
        std::string direction;
        Vec2 start;
        std::vector<VehicleTarget> targets;
        std::vector<int> lightOfTarget;  // Into `lights`, or negative for none.
        std::deque<Handle<Vehicle>> vehicleQueue;
        float untilNextVehicle = 0;
    };

    void OnFrame() override;
    void UpdateLight(TrafficLight& light) const;
    void Spawn(VehicleInstantiator& road) const;
    void DriveAlong(VehicleInstantiator& road) const;

    Handle<CityBuildingsScript> city;
    std::vector<TrafficLight> lights;
    std::vector<VehicleInstantiator> roads;
};

}  // namespace game
