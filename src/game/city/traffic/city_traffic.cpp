#include "game/city/traffic/city_traffic.h"

#include "game/city/map/city_buildings_script.h"
#include "game/city/map/city_layout.h"
#include "game/city/traffic/vehicle.h"

namespace game {
namespace {

constexpr float MAX_VEHICLES = 10;  // On one road.
constexpr float MIN_SPAWN_SECONDS = 4;
constexpr float MAX_SPAWN_SECONDS = 7;

constexpr std::string_view GROUP_NAMES[] = {"NESW", "NWSE", "Double"};
constexpr std::string_view COLOR_NAMES[] = {"Green",     "Yellow", "Red",       "GreenRed",
                                            "YellowRed", "RedRed", "RedYellow", "RedGreen"};

const DataNode& TrafficData() {
    static const DataNode data = DataNode::Load("data/city/traffic.json");
    return data;
}

}  // namespace

void CityTraffic::Build(const DataNode& traffic, Handle<CityBuildingsScript> inCity) {
    city = inCity;
    for (const DataNode& light : traffic["lights"].Items()) {
        lights.push_back({light["group"].OneOf<TrafficLightGroup>(GROUP_NAMES),
                          light["direction"].Text(), light["at"].AsVec2(),
                          Object::Instantiate("MapSprite", city->streets)});
        UpdateLight(lights.back());
    }
    for (const DataNode& entry : traffic["roads"].Items()) {
        VehicleInstantiator& road = roads.emplace_back(
            VehicleInstantiator{entry["direction"].Text(), entry["start"].AsVec2()});
        for (const DataNode& target : entry["targets"].Items()) {
            road.targets.push_back({target["at"].AsVec2()});
            road.lightOfTarget.push_back(target.Int("light", -1));
        }
    }
}

void CityTraffic::OnFrame() {
    if (!city || !city->IsInView()) {
        return;
    }
    for (TrafficLight& light : lights) {
        UpdateLight(light);
    }
    for (VehicleInstantiator& road : roads) {
        Spawn(road);
        DriveAlong(road);
    }
}

void CityTraffic::UpdateLight(TrafficLight& light) const {
    const TrafficLightColor color = TrafficLightAt(light.group, Time::Now());
    if (color != std::exchange(light.color, color)) {
        const DataNode sprites = TrafficData()["lightSprites"][light.direction];
        const PlacedSprite lamp{sprites[COLOR_NAMES[static_cast<int>(color)]].Text(), light.at};
        light.picture.Set("placement", lamp.Placement());
    }
}

void CityTraffic::Spawn(VehicleInstantiator& road) const {
    road.untilNextVehicle -= Time::Delta();
    if (road.untilNextVehicle > 0) {
        return;
    }
    Random& random = Random::Cosmetic();
    road.untilNextVehicle = random.Float(MIN_SPAWN_SECONDS, MAX_SPAWN_SECONDS);
    if (city->BuildingPercentage() * MAX_VEHICLES <= static_cast<float>(road.vehicleQueue.size())) {
        return;
    }
    const auto models = TrafficData()["vehicles"][road.direction].Items();
    const auto vehicle = Object::Instantiate("Vehicle", city->streets).RequireComponent<Vehicle>();
    vehicle->Init({random.Pick(models).Text(), road.start}, TrafficData()["minSpeed"].Float(),
                  TrafficData()["maxSpeed"].Float());
    road.vehicleQueue.push_back(vehicle);
}

void CityTraffic::DriveAlong(VehicleInstantiator& road) const {
    for (std::size_t i = 0; i < road.targets.size(); ++i) {
        const int light = road.lightOfTarget[i];
        road.targets[i].mayPass = light < 0 || lights.at(light).color == TrafficLightColor::Green;
    }
    const VehicleMotion* vehicleInFront = nullptr;
    for (const auto& vehicle : road.vehicleQueue) {
        vehicle->DriveOn(vehicleInFront, road.targets);
        vehicleInFront = &vehicle->Motion();
    }
    std::erase_if(road.vehicleQueue,
                  [](const Handle<Vehicle>& vehicle) { return vehicle->Self().IsReleased(); });
}

REGISTER_COMPONENT(CityTraffic);

}  // namespace game
