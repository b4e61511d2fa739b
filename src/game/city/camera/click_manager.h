#pragma once

#include "game/city/camera/clickable.h"

namespace game {

// Hands taps to the things on the map, and shows the name plates while a finger rests on it.
class ClickManager : public Component {
public:
    using Component::Component;

    // What would take a tap on the map at the pointer, were no interface in the way.
    static Handle<IClickable> IsPointerOverRaycastable();

private:
    void OnFrame() override;
    void OnDisabled() override;

    void Press();
    void Lift();
    void ShowNamePlates(bool shown);

    Handle<IClickable> pressed;
    Vec2 clickPos;
    bool holding = false;
    float timeOfHolding = 0;
    bool appeared = false;
};

}  // namespace game
