/*
 * Lets the player fill one slot of rootGoon. Open stores the goon and slot type, and
 * PopulateInventory builds the view from them: the worn item in selectedRow, the other items of
 * that type in pooled rows. The rows call back: Select equips and closes the list, while Unequip
 * frees an item and leaves it open.
 */
#include "game/goons/lists/inventory_list_script.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/strings.h"
#include "game/goons/lists/inventory_holder_script.h"
#include "game/goons/lists/row_pool.h"
#include "game/goons/lists/stuff_list_script.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"

namespace game {
namespace {

// Indexed by the number of an ItemType, so the order must follow that enum. The entries are called
// when a title is needed.
constexpr std::array SLOT_TITLES{Strings::HeadItems, Strings::ChestItems, Strings::LegItems,
                                 Strings::Weapons};

}  // namespace

void InventoryListScript::OnCreated() {
    Find<Button>("inventoryCloseButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
    });
}

void InventoryListScript::Open(Handle<GoonScript> goon, ItemType slotType) {
    rootGoon = goon;
    itemType = slotType;
    PopulateInventory();
    SetActive(true);
    inventoryHolderGrid.ScrollTo(0);
}

void InventoryListScript::Select(Handle<ItemScript> item) {
    rootGoon->EquipItem(item);
    AudioController::PlaySound(Sound::EquipItem);
    AnalyticsManager::SendGoogleAnalytics(
        "itemEquiped", {{"goonId", rootGoon->data.id}, {"itemName", item->data.id}});
    SetActive(false);
}

void InventoryListScript::Unequip(InventoryHolderScript& row, Handle<ItemScript> item) {
    item->Owner()->UnequipItem(itemType);

    // Another goon's item stays where it is, under the finger that is about to choose it.
    if (&row == selectedRow.Get()) {
        // The goon's own item has left its slot, so it must move from the top row into the list.
        PopulateInventory();
    } else {
        row.SetAllStats(item);
    }
}

void InventoryListScript::OnClickOpenItemPanel(Handle<ItemScript> item) {
    // Until the tutorial is finished, the item that this goon wears does not lead away to its own
    // screen.
    if (item->Owner() == rootGoon && !PlayerProfileManager::instance->TutorialFinished()) {
        return;
    }
    AudioController::PlaySound(Sound::DefaultClick);
    StuffListScript::instance->JumpTo(item);
}

void InventoryListScript::PopulateInventory() {
    const std::string title = SLOT_TITLES[static_cast<int>(itemType)]();
    caption.Set(title);

    const Handle<ItemScript> selectedItem = rootGoon->GetEquippedItem(itemType);
    if (!selectedRow) {
        selectedRow = Object::Instantiate("InventoryHolder", selectedHolder)
                          .RequireComponent<InventoryHolderScript>();
    }
    if (selectedItem) {
        selectedRow->SetAllStats(selectedItem);
    }
    selectedRow->SetActive(static_cast<bool>(selectedItem));
    emptyScreen.SetActive(!selectedItem);

    ItemScript::List items = ItemScript::InstantiatedItemScripts();
    std::erase_if(items, [&](const auto& item) {
        return item->data.type != itemType || item == selectedItem;
    });
    // Free items come before worn ones, then higher rarity, then higher level; ties keep the
    // collection's order. A free item of rarity 1 and level 3 gives (false, -1, -3), ahead of
    // (false, -1, -2) and of a worn one of rarity 3, (true, -3, ...).
    std::ranges::stable_sort(items, {}, [](const auto& item) {
        return std::tuple(item->IsEquipped(), -item->data.baseRarity, -item->Level());
    });
    FillRows(holders, "InventoryHolder", inventoryHolderGrid, items,
             [](auto& holder, const auto& item) { holder.SetAllStats(item); });

    safeInfoText.Set(Strings::OpenSafesToGet() + " " + title);
    safeInfoText.SetActive(items.empty());
}

REGISTER_COMPONENT(InventoryListScript);

}  // namespace game
