// What a goon wears, and the figures that show it.

#include <algorithm>

#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/goons/figures/goon_visual.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/goons/teams/team_manager.h"

namespace game {

Handle<ItemScript> GoonScript::GetEquippedItem(ItemType itemType) const {
    return slots[static_cast<int>(itemType)];
}

std::vector<Handle<ItemScript>> GoonScript::EquippedItems() const {
    // A copy in slot order without the empty slots, so callers needn't test for null.
    std::vector<Handle<ItemScript>> items(slots.begin(), slots.end());
    std::erase(items, nullptr);
    return items;
}

bool GoonScript::IsFullyEquipped() const {
    return EquippedItems().size() == slots.size();
}

// Keeps slots and owners in step, so that an item sits in one slot at most. The item leaves its
// old wearer first, and then whatever this goon wore of that type comes off. If two saved items of
// one type name the same wearer, the later one stays on and the earlier is saved without a wearer.
void GoonScript::EquipItem(Handle<ItemScript> item) {
    if (const Handle<GoonScript> wearer = item->Owner()) {
        wearer->UnequipItem(item->data.type);
    }
    EmptySlot(item->data.type);
    slots[static_cast<int>(item->data.type)] = item;
    item->SetOwner(this);
    // Putting on an owned item counts as having seen its card. An opponent's item is left
    // unmarked.
    if (item->IsOwned()) {
        item->MarkOpened();
    }
    AnnounceEquipment();
}

void GoonScript::UnequipItem(ItemType itemType) {
    if (GetEquippedItem(itemType)) {
        EmptySlot(itemType);
        AnnounceEquipment();
    }
}

void GoonScript::EquipBestFreeItems() {
    for (const ItemType itemType : ITEM_TYPES) {
        const Handle<ItemScript> best = ItemScript::FindBestFree(itemType);
        // FindBestFree searches the registry, so these are the player's own items. A filled slot
        // is kept even when a better item is free.
        if (best && !GetEquippedItem(itemType)) {
            EquipItem(best);
        }
    }
}

void GoonScript::UnequipAll() {
    for (const ItemType itemType : ITEM_TYPES) {
        UnequipItem(itemType);
    }
}

void GoonScript::EmptySlot(ItemType itemType) {
    if (const Handle<ItemScript> item = std::exchange(slots[static_cast<int>(itemType)], {})) {
        item->SetOwner({});
    }
}

void GoonScript::AnnounceEquipment() {
    // Figures are redressed for opponents too, and during a load. The team and the event wait
    // until the game is loaded, as otherwise every saved item put back on would set them off.
    for (const Handle<GoonVisual>& figure : containers) {
        if (figure) {
            figure->Dress(*this);
        }
    }
    if (IsOwned() && LoadManager::IsGameLoaded()) {
        UpdateTheDefenseTeamIfNeeded();
        OnAnyItemChanged.Raise();
    }
}

void GoonScript::UpdateTheDefenseTeamIfNeeded() const {
    // Matches by id alone, so it relies on the IsOwned check in AnnounceEquipment to leave out an
    // opponent's goon with the same id.
    if (TeamManager::instance->DefenseTeam()->Contains(data.id)) {
        PlayerProfileManager::instance->UpdateDefenseTeam();
    }
}

Look GoonScript::DressedLook(bool withWeapon) const {
    // A copy, so the catalogue's look stays as it is.
    Look look = data.look;
    for (const Handle<ItemScript>& item : EquippedItems()) {
        if (withWeapon || item->data.type != ItemType::Weapon) {
            look.Wear(item->data.look.Text());
        }
    }
    return look;
}

Handle<GoonVisual> GoonScript::InitializeGoonVisual(const Object& parent,
                                                    PlacesAGoonCanAppear place, bool withWeapon) {
    const bool flat = place == PlacesAGoonCanAppear::City;
    const Object object = Object::Instantiate(flat ? "GoonMapFigure" : "GoonFigure", parent);
    object.SetName("Goon Container " + data.name);
    if (place == PlacesAGoonCanAppear::Fight) {
        object.Set("distant", true);
    }

    const Handle<GoonVisual> figure = object.RequireComponent<GoonVisual>();
    figure->withWeapon = withWeapon;
    figure->Dress(*this);
    // One figure is remembered for each place, and AnnounceEquipment redresses those. A new figure
    // for the same place takes over the entry.
    containers[static_cast<int>(place)] = figure;
    return figure;
}

Handle<GoonVisual> GoonScript::Container(PlacesAGoonCanAppear place) const {
    return containers[static_cast<int>(place)];
}

void GoonScript::ReleaseInstances(PlacesAGoonCanAppear place) {
    if (const Handle<GoonVisual> figure = std::exchange(containers[static_cast<int>(place)], {})) {
        figure->Release();
    }
}

}  // namespace game
