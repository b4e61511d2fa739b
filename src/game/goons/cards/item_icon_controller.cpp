/*
 * Fills an item's card. Each loader starts from the selected-item version, which stores the item
 * and sets its icon, level and whole picture, and the other two then add their own marks.
 */
#include "game/goons/cards/item_icon_controller.h"

#include "game/core/art/sprite_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"

namespace game {

void ItemIconController::LoadAsSelectedInventoryItem(Handle<ItemScript> shown) {
    item = shown;
    SetIcon(*item);
    SetLevelLabel(*item);
    Self().Set("wholePicture", true);
}

void ItemIconController::LoadAsGearAndWeaponsListHolder(Handle<ItemScript> shown) {
    LoadAsSelectedInventoryItem(shown);
    // Only a worn item has an owner whose teams can be read.
    if (item->IsEquipped()) {
        SetTeamIcons(*item->Owner());
    }
}

void ItemIconController::LoadAsInventoryHolder(Handle<ItemScript> shown) {
    LoadAsSelectedInventoryItem(shown);
    Self().Set("equipped", item->IsEquipped());
}

// Reads the stored item, so a loader has to run first.
void ItemIconController::SetType() const {
    Self().Set("typeIcon", SpriteManager::Get().itemTypeSprites[static_cast<int>(item->data.type)]);
}

REGISTER_COMPONENT(ItemIconController);

}  // namespace game
