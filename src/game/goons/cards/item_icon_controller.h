#pragma once

#include "game/goons/cards/icon_controller.h"

namespace game {

class ItemScript;

// The card of an item (ItemCard.qml). Every kind shows its picture, name, stars and level.
class ItemIconController : public IconController {
public:
    using IconController::IconController;

    // With nothing more.
    void LoadAsSelectedInventoryItem(Handle<ItemScript> shown);

    // With the marks of its wearer's teams.
    void LoadAsGearAndWeaponsListHolder(Handle<ItemScript> shown);
    // With the mark of being worn.
    void LoadAsInventoryHolder(Handle<ItemScript> shown);

    void SetType() const;

private:
    Handle<ItemScript> item;
};

}  // namespace game
