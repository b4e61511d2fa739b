#pragma once

#include "game/goons/cards/item_icon_controller.h"
#include "game/prelude.h"

namespace game {

class ItemScript;

// A row of the inventory: an item with its stats, and the button that chooses or frees it.
class InventoryHolderScript : public Component {
public:
    using Component::Component;

    void SetAllStats(Handle<ItemScript> shown);

private:
    void OnCreated() override;
    void OnClick();

    Handle<ItemScript> item;
    Handle<ItemIconController> itemIconController = FindComponent<ItemIconController>("card");
};

}  // namespace game
