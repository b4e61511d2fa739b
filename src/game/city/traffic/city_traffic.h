#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "game/city/traffic/traffic_rules.h"
#include "game/prelude.h"

namespace game {

class CityBuildingsScript;
class Vehicle;
struct RoadLayout;
struct TrafficLightSite;

// What every city's traffic looks like, from data/city/traffic.json.
struct TrafficArt {
    static const TrafficArt& Get();

    // By the direction that a light faces, and then by its colour's name.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>
        lightSprites;
    // The models that may drive a road, by its direction.
    std::map<std::string, std::vector<std::string>, std::less<>> vehicles;
    float minSpeed = 0;
    float maxSpeed = 0;
};

// A city's traffic lights and vehicles. The more of the city is bought, the busier its roads; they
// stand still while another city is in view.
class CityTraffic : public Component {
public:
    using Component::Component;

    void Build(const std::vector<TrafficLightSite>& inLights,
               const std::vector<RoadLayout>& inRoads, Handle<CityBuildingsScript> inCity);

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
