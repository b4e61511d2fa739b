#pragma once

#include "game/city/camera/clickable.h"

namespace game {

class Building;

// The bubble over a building that shows its cycle and banks its cash.
class CollectButtonScript : public IClickable {
public:
    using IClickable::IClickable;

    bool Interactable() const;
    void ClickDown() override;

    Handle<Building> buildingScript;
};

}  // namespace game
