/*
 * Reads the catalogue of goons and items and builds the player's collection from it, either from a
 * saved game or one prize at a time. Both ways make the object from its catalogue entry, register
 * it as owned and then give it its values. That order matters, as the setters save only what is
 * registered. ResetValues clears the collection for the next load.
 */
#include "game/goons/model/addressables_manager.h"

#include "engine/base/fresh_start.h"
#include "game/goons/definitions/goon_and_item_data_lists.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "services/database/snapshot.h"

namespace game::AddressablesManager {
namespace {

const engine::FreshStart freshStart([] { ResetValues(); });

const GoonAndItemDataLists& Catalogue() {
    // Read once, at the first call, and kept from then on, as goons and items hold references to
    // their entries.
    static const GoonAndItemDataLists catalogue = GoonAndItemDataLists::Read(
        DataNode::Load("data/goons/goons.json"), DataNode::Load("data/goons/items.json"));
    return catalogue;
}

int IdOf(const services::Snapshot& entry) {
    // A key that doesn't parse as an integer becomes 0.
    return ToInt(ParseInteger(entry.Key()).value_or(0));
}

}  // namespace

const std::vector<GoonData>& LoadedGoonData() {
    return Catalogue().goonDatas;
}

const std::vector<ItemData>& LoadedItemData() {
    return Catalogue().itemDatas;
}

void LoadAndInstantiateGoons(const services::Snapshot& goons) {
    for (const services::Snapshot& saved : goons.Children()) {
        const GoonData* data = GoonData::FindById(IdOf(saved));
        if (!data) {
            continue;
        }
        const Handle<GoonScript> goon = data->InstantiateSingleGoon();
        // Not sorted yet: level and essence still have their defaults, so the list is sorted once
        // after the loop, when the saved values are in.
        goon->AddToInstantiatedGoonScripts(false);
        goon->InitFromFirebase({
            .name = saved.Child("goonName").Text(),
            .xp = saved.Child("currXP").Int(),
            .starLevel = saved.Child("starLevelControl").Int(),
            .essenceLevel = saved.Child("essenceLevel").Int(),
            .numberOfCards = saved.Child("numCards").Int(),
            .opened = saved.Child("opened").Bool(),
        });
    }
    GoonScript::SortInstantiatedGoonScripts();
}

void LoadAndInstantiateItems(const services::Snapshot& items) {
    for (const services::Snapshot& saved : items.Children()) {
        const ItemData* data = ItemData::FindById(IdOf(saved));
        if (!data) {
            continue;
        }
        const Handle<ItemScript> item = data->InstantiateSingleItem();
        // Registered first, since InitFromFirebase may put the item on a goon, and a changed
        // wearer or a first opening is saved only for an owned item.
        item->AddToInstantiatedItemScripts(false);
        item->InitFromFirebase({
            .level = saved.Child("level").Int(1),
            .starLevel = saved.Child("starLevel").Int(),
            .numberOfCards = saved.Child("numCards").Int(),
            .goonGameObjectName = saved.Child("goonGameObjectName").Text(),
            .opened = saved.Child("opened").Bool(),
        });
    }
    ItemScript::SortInstantiatedItemScripts();
}

bool GrantGoon(const GoonData& data) {
    if (GoonScript::FindById(data.id)) {
        Mechanic::AddGoonDuplicates(data.baseRarity, 1);
        return false;
    }
    const Handle<GoonScript> goon = data.InstantiateSingleGoon();
    // Must come before InitFromData, which saves the new goon only if it is owned. Sorting here
    // already puts it in its place, as a prize starts at level 1 without essence.
    goon->AddToInstantiatedGoonScripts(true);
    goon->InitFromData();
    return true;
}

bool GrantItem(const ItemData& data) {
    if (ItemScript::FindById(data.id)) {
        Mechanic::AddItemDuplicates(data.baseRarity, 1);
        return false;
    }
    const Handle<ItemScript> item = data.InstantiateSingleItem();
    item->AddToInstantiatedItemScripts(true);
    item->InitFromData();
    return true;
}

void ResetValues() {
    // The registries are emptied before the objects are destroyed, so they don't keep handles to
    // goons and items that are gone.
    GoonScript::ResetValues();
    ItemScript::ResetValues();
    GoonItem::ReleaseAll();
}

}  // namespace game::AddressablesManager
