/*
 * Writes the height each frame as a sine around a stored resting height, which is read at the
 * start and replaced whenever the object is placed.
 */
#include "game/shell/animations/upgrade_button_animation.h"

namespace game {

REGISTER_COMPONENT(UpgradeButtonAnimation);

namespace {

constexpr float BOB_HEIGHT = 10;  // design units
constexpr float BOB_SPEED = 2;    // radians a second

}  // namespace

void UpgradeButtonAnimation::SetPosition(Vec2 newPosition) {
    Self().SetPosition(newPosition);
    // Each frame overwrites the height, so without this the object would go back to bobbing around
    // its old place.
    y = newPosition.y;
}

void UpgradeButtonAnimation::OnStart() {
    randomTimeOffset = Random::Cosmetic().Float(0, 2);
    y = Self().Position().y;
}

void UpgradeButtonAnimation::OnFrame() {
    Self().Set("y", y - BOB_HEIGHT * std::sin(BOB_SPEED * (Time::Now() + randomTimeOffset)));
}

}  // namespace game
