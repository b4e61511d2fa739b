#pragma once

#include "game/goons/definitions/kinds.h"
#include "game/prelude.h"

namespace game {

class GoonScript;
class InventoryHolderScript;
class ItemScript;

// What could go into one slot of a goon: the item that is there now, above all others of its type.
class InventoryListScript : public Component {
public:
    static inline Handle<InventoryListScript> instance;

    using Component::Component;

    void Open(Handle<GoonScript> goon, ItemType slotType);

    // What the rows ask for. An item that another goon wears has to be freed before it is chosen.
    void Select(Handle<ItemScript> item);
    void Unequip(InventoryHolderScript& row, Handle<ItemScript> item);
    void OnClickOpenItemPanel(Handle<ItemScript> item);

private:
    void OnCreated() override;
    void PopulateInventory();

    Handle<GoonScript> rootGoon;
    ItemType itemType = ItemType::Head;
    std::vector<Handle<InventoryHolderScript>> holders;
    Handle<InventoryHolderScript> selectedRow;

    Text caption = Find<Text>("inventoryCaption");
    Object selectedHolder = Find("selectedHolder");
    Object emptyScreen = Find("emptyScreen");
    Text safeInfoText = Find<Text>("safeInfoText");
    ScrollView inventoryHolderGrid = Find<ScrollView>("inventoryHolderGrid");
};

}  // namespace game
