/*
 * Runs the traffic lights and vehicles of one city. Build sets up the lights and roads from the
 * layout, and OnFrame then updates the lights, spawns vehicles and drives them while the city is
 * in view. Each road keeps its vehicles in a queue with the foremost first, and its stopping
 * points refer to lights by index.
 */
#include "game/city/traffic/city_traffic.h"

#include "game/city/map/city_buildings_script.h"
#include "game/city/map/city_layout.h"
#include "game/city/traffic/vehicle.h"

namespace game {
namespace {

constexpr float MAX_VEHICLES = 10;  // On one road.
// The time between two attempts to add a vehicle to a road is drawn from this range.
constexpr float MIN_SPAWN_SECONDS = 4;
constexpr float MAX_SPAWN_SECONDS = 7;

// These names are the keys of the light sprites in traffic.json, so the two must change together.
constexpr std::string_view NameOf(TrafficLightColor color) {
    switch (color) {
        case TrafficLightColor::Green:
            return "Green";
        case TrafficLightColor::Yellow:
            return "Yellow";
        case TrafficLightColor::Red:
            return "Red";
        case TrafficLightColor::GreenRed:
            return "GreenRed";
        case TrafficLightColor::YellowRed:
            return "YellowRed";
        case TrafficLightColor::RedRed:
            return "RedRed";
        case TrafficLightColor::RedYellow:
            return "RedYellow";
        case TrafficLightColor::RedGreen:
            return "RedGreen";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

}  // namespace

const TrafficArt& TrafficArt::Get() {
    static const FreshlyRead<TrafficArt> art([] {
        const DataNode data = DataNode::Load("data/city/traffic.json");
        TrafficArt read{.minSpeed = data["minSpeed"].Float(), .maxSpeed = data["maxSpeed"].Float()};
        const DataNode lights = data["lightSprites"];
        // Sprites are filed by direction and then by colour, the order in which UpdateLight looks
        // them up.
        for (const std::string& direction : lights.Keys()) {
            for (const std::string& color : lights[direction].Keys()) {
                read.lightSprites[direction][color] = lights[direction][color].Text();
            }
        }
        const DataNode vehicles = data["vehicles"];
        for (const std::string& direction : vehicles.Keys()) {
            read.vehicles[direction] =
                vehicles[direction].List([](const DataNode& model) { return model.Text(); });
        }
        return read;
    });
    return art.Get();
}

void CityTraffic::Build(const std::vector<TrafficLightSite>& inLights,
                        const std::vector<RoadLayout>& inRoads,
                        Handle<CityBuildingsScript> inCity) {
    // Set first, since the light pictures below are placed on this city's streets. Until it is
    // set, OnFrame does nothing.
    city = inCity;
    for (const TrafficLightSite& light : inLights) {
        lights.push_back({light.group, light.direction, light.at,
                          Object::Instantiate("MapSprite", city->streets)});
        UpdateLight(lights.back());
    }
    for (const RoadLayout& entry : inRoads) {
        // The reference is good only for this pass, because adding the next road may move the
        // elements.
        VehicleInstantiator& road =
            roads.emplace_back(VehicleInstantiator{entry.direction, entry.start});
        for (const Vec2 target : entry.targets) {
            road.targets.push_back({target});
        }
        // Runs parallel to the targets: entry i is the index of the light that guards target i, or
        // negative if there is none.
        road.lightOfTarget = entry.lightOfTarget;
    }
}

void CityTraffic::OnFrame() {
    // Out of view, the vehicles and spawn timers stand still. The lights lose nothing, as their
    // colour is worked out from the clock.
    if (!city || !city->IsInView()) {
        return;
    }
    // Lights go before roads, since DriveAlong reads the colours stored here.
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
    // Stores the new colour and compares it with the old one in a single step, so the picture is
    // touched only when the colour changes.
    if (color != std::exchange(light.color, color)) {
        const auto& sprites = TrafficArt::Get().lightSprites.at(light.direction);
        const PlacedSprite lamp{sprites.at(std::string(NameOf(color))), light.at};
        light.picture.Set("placement", lamp.Placement());
    }
}

void CityTraffic::Spawn(VehicleInstantiator& road) const {
    road.untilNextVehicle -= Time::Delta();
    if (road.untilNextVehicle > 0) {
        return;
    }
    Random& random = Random::Cosmetic();
    // Reset before the check for room, so a full road waits another 4 to 7 seconds and does not
    // try again on each frame.
    road.untilNextVehicle = random.Float(MIN_SPAWN_SECONDS, MAX_SPAWN_SECONDS);
    // The limit grows with the city. A BuildingPercentage of 0.35 gives 3.5, so a road with three
    // vehicles still gets a fourth, but no fifth. At 0 no vehicles appear.
    if (city->BuildingPercentage() * MAX_VEHICLES <= static_cast<float>(road.vehicleQueue.size())) {
        return;
    }
    const TrafficArt& art = TrafficArt::Get();
    const std::vector<std::string>& models = art.vehicles.at(road.direction);
    const auto vehicle = Object::Instantiate("Vehicle", city->streets).RequireComponent<Vehicle>();
    vehicle->Init({random.Pick(models), road.start}, art.minSpeed, art.maxSpeed);
    // New vehicles start behind all the others, which keeps the queue in driving order.
    road.vehicleQueue.push_back(vehicle);
}

void CityTraffic::DriveAlong(VehicleInstantiator& road) const {
    for (std::size_t i = 0; i < road.targets.size(); ++i) {
        const int light = road.lightOfTarget[i];
        // Only plain Green opens a target; Yellow and the combined colours keep it closed. The
        // test for a negative index must come first, as it guards the lookup.
        road.targets[i].mayPass = light < 0 || lights.at(light).color == TrafficLightColor::Green;
    }
    const VehicleMotion* vehicleInFront = nullptr;
    for (const auto& vehicle : road.vehicleQueue) {
        vehicle->DriveOn(vehicleInFront, road.targets);
        // Each vehicle is given the motion of the one ahead, already moved in this frame. The
        // foremost gets null.
        vehicleInFront = &vehicle->Motion();
    }
    // Vehicles that have been released leave the queue only after the loop, as the pointer to the
    // motion of the one in front is in use until then.
    std::erase_if(road.vehicleQueue,
                  [](const Handle<Vehicle>& vehicle) { return vehicle->Self().IsReleased(); });
}

REGISTER_COMPONENT(CityTraffic);

}  // namespace game
