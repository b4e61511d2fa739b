/*
 * Ties a car's picture to its motion: Init sets up both, then each DriveOn call moves the motion
 * and places the picture by it.
 */
#include "game/city/traffic/vehicle.h"

#include "game/core/audio/audio_controller.h"

namespace game {
namespace {

constexpr float SIZE_PER_DIAGONAL = 0.69f;
constexpr Sound HORNS[] = {Sound::VehicleHorn1, Sound::VehicleHorn2, Sound::VehicleHorn3};

}  // namespace

void Vehicle::Init(const PlacedSprite& model, float minSpeed, float maxSpeed) {
    Self().Set("placement", model.Placement());
    // Kept so that DriveOn can turn the road point back into the picture's position.
    foot = model.at - Self().Position();
    motion = {.position = model.at,
              .vehicleSize = Self().Size().Length() * SIZE_PER_DIAGONAL,
              .speed = Random::Cosmetic().Float(minSpeed, maxSpeed),
              .oldSpeed = Random::Cosmetic().Float(minSpeed, maxSpeed)};
}

void Vehicle::DriveOn(const VehicleMotion* vehicleInFront, std::span<const VehicleTarget> path) {
    if (Drive(motion, vehicleInFront, path, Time::Delta())) {
        Release();
    }
    Self().SetPosition(motion.position - foot);
    // Sorted by the road point, not by the picture's own position.
    Self().Set("depth", motion.position.y);
}

void Vehicle::ClickDown() {
    AudioController::PlaySound(Random::Cosmetic().Pick(HORNS));
    Self().Call("honk");
}

REGISTER_COMPONENT(Vehicle);

}  // namespace game
