/*
 * Follows one press from Press to Lift and passes it to the clickable found under the pointer when
 * it began. OnFrame also times the press, and shows the name plates once it has lasted longer than
 * HOLD_SECONDS. `holding` links the two: without it there is neither a Lift nor a running timer.
 */
#include "game/city/camera/click_manager.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/camera/camera_rules.h"
#include "game/city/map/city_buildings_script.h"

namespace game {
namespace {

constexpr float HOLD_SECONDS = 1;

}  // namespace

Handle<IClickable> ClickManager::IsPointerOverRaycastable() {
    for (const Object& object : Input::ObjectsAt(Input::Position())) {
        const auto target = object.GetComponent<IClickable>();
        // An object whose real shape misses the point is passed over, and the next one there gets
        // its chance.
        if (target && target->Covers(Input::Position())) {
            return target;
        }
    }
    return nullptr;
}

void ClickManager::OnFrame() {
    if (Time::Scale() == 0) {
        return;
    }
    if (Input::WasPressed() && !Input::IsOverInterface()) {
        Press();
    }
    // Tests for a finger no longer held rather than for the moment of release, so a release during
    // a frame skipped at time scale 0 still ends the press.
    if (holding && !Input::IsHeld()) {
        Lift();
    }
    timeOfHolding = holding ? timeOfHolding + Time::Delta() : 0;
    ShowNamePlates(timeOfHolding > HOLD_SECONDS);
}

void ClickManager::OnDisabled() {
    // Drops the press without a ClickUp, and the timer starts from 0 next time.
    holding = false;
}

void ClickManager::Press() {
    holding = true;
    clickPos = Input::Position();
    pressed = IsPointerOverRaycastable();
    if (pressed) {
        pressed->ClickDown();
    }
}

void ClickManager::Lift() {
    holding = false;
    if (pressed && !Input::IsOverInterface() &&
        CameraRules::IsTap(clickPos, Input::Position(), Screen::Size().x)) {
        pressed->ClickUp();
    }
}

void ClickManager::ShowNamePlates(bool shown) {
    // Goes on only when the state changes, so the cities are not visited every frame.
    if (shown == std::exchange(appeared, shown)) {
        return;
    }
    for (const auto& city : BuildingManager::instance->cityBuildingScripts) {
        city->ShowNamePlates(shown && city->IsInView());
    }
}

REGISTER_COMPONENT(ClickManager);

}  // namespace game
