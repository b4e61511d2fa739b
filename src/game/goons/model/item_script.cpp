/*
 * Keeps the registry of the player's items, and the level, stars and wearer of an item. An item is
 * owned while the registry holds that very object, and only then do its setters save. GoonScript
 * drives the equipping: it fills its slot and calls SetOwner, which records the wearer. Goons must
 * be restored before items, so that a saved wearer can be found by name.
 */
#include "game/goons/model/item_script.h"

#include <algorithm>

#include "game/cloud/gateway/collection_saves.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

ItemScript::List instantiatedItemScripts;

template <class Matches>
Handle<ItemScript> FirstOwned(Matches matches) {
    const auto found = std::ranges::find_if(instantiatedItemScripts, matches);
    return found == instantiatedItemScripts.end() ? nullptr : *found;
}

}  // namespace

ItemScript::List ItemScript::InstantiatedItemScripts() {
    return instantiatedItemScripts;
}

Handle<ItemScript> ItemScript::FindById(int itemId) {
    return FirstOwned([&](const auto& item) { return item->data.id == itemId; });
}

// Best means first in the list: the highest rarity and then level, as of the last sort. Gives null
// if no item of that type is owned and free.
Handle<ItemScript> ItemScript::FindBestFree(ItemType itemType) {
    return FirstOwned(
        [&](const auto& item) { return item->data.type == itemType && !item->IsEquipped(); });
}

int ItemScript::GetNumberOfItemsInPossession() {
    return std::ssize(instantiatedItemScripts);
}

void ItemScript::SortInstantiatedItemScripts() {
    std::ranges::stable_sort(instantiatedItemScripts, std::greater(), [](const auto& item) {
        return std::pair(item->data.baseRarity, item->Level());
    });
}

void ItemScript::ResetValues() {
    instantiatedItemScripts.clear();
}

void ItemScript::AddToInstantiatedItemScripts(bool sort) {
    if (FindById(data.id)) {
        Log::Warning("ADDING DUPLICATE ITEM TO LIST {}", data.id);
        return;
    }
    instantiatedItemScripts.push_back(this);
    if (sort) {
        SortInstantiatedItemScripts();
    }
    onOpened.Raise();
    OnGotNewGoonOrItem.Raise();
}

void ItemScript::InitFromData() {
    // Goes through SetLevel for its save, which needs the item to be registered already.
    SetLevel(1);
}

void ItemScript::InitFromFirebase(const ItemStatsToLoad& statsToLoad) {
    level = statsToLoad.level;
    starLevel = statsToLoad.starLevel;
    // Set before equipping, as EquipItem calls MarkOpened, which would otherwise save and announce
    // an item that was opened long ago.
    opened = statsToLoad.opened;
    // Stored before EquipItem, so that SetOwner finds the name unchanged and doesn't write back
    // what was just loaded. If no goon has that name, the item stays free.
    goonGameObjectName = statsToLoad.goonGameObjectName;
    if (const Handle<GoonScript> wearer = GoonScript::FindByObjectName(goonGameObjectName)) {
        wearer->EquipItem(this);
    }

    // The first card is the item itself, so 3 saved cards become 2 duplicates.
    if (statsToLoad.numberOfCards > 1) {
        Mechanic::ConvertItemDuplicates(data.baseRarity, statsToLoad.numberOfCards - 1, data.id);
    }
}

bool ItemScript::IsOwned() const {
    return FindById(data.id).Get() == this;
}

void ItemScript::SetLevel(int value) {
    level = value;
    if (IsOwned()) {
        RealtimeSaveManager::SaveItemLevel(level, data.id);
    }
}

void ItemScript::SetLevelAndStats(int newLevel) {
    level = std::max(newLevel, 1);
}

UpgradeStep ItemScript::NextStep() const {
    // The false stands where a goon says whether it can still gain essence, which items don't
    // have.
    return NextUpgradeStep(data.baseRarity, level, starLevel, false);
}

void ItemScript::LevelUp() {
    if (level == LevelCap(starLevel)) {
        return;
    }
    SetLevel(level + 1);
    AnalyticsManager::SendGoogleAnalytics("itemUpgraded",
                                          {{"itemId", data.id}, {"itemLevel", level}});
    OnLevelledUp.Raise(1);
}

void ItemScript::IncreaseStarLevel() {
    // The top is one star more than the rarity: at rarity 2, an item with 0, 1 or 2 stars can gain
    // one, and with 3 it is refused.
    if (starLevel > data.baseRarity) {
        Log::Warning("Maximum star level for {}_{} reached!", ITEM_RARITY_NAMES[data.baseRarity],
                     data.name);
        return;
    }
    ++starLevel;
    if (IsOwned()) {
        RealtimeSaveManager::SaveItemStarLevel(starLevel, data.id);
    }
    AnalyticsManager::SendGoogleAnalytics("itemStarUp",
                                          {{"itemId", data.id}, {"itemLevel", level}});
}

CombatStats ItemScript::Stats() const {
    return data.GetCombatStatsForLevel(level);
}

CombatStats ItemScript::NextLevelStats() const {
    return data.GetCombatStatsForLevel(level + 1);
}

int ItemScript::Power() const {
    return ToInt(data.PowerOf(Stats()));
}

void ItemScript::SetOwner(Handle<GoonScript> goon) {
    owner = goon;
    const std::string wearer = goon ? goon->ObjectName() : "";
    // Writes only a changed name. Moving an owned item between goons comes through here twice,
    // first without a wearer and then with the new one, and both changes are saved.
    if (std::exchange(goonGameObjectName, wearer) != wearer && IsOwned()) {
        RealtimeSaveManager::SaveItemGoonGameObjectName(wearer, data.id);
    }
}

void ItemScript::SaveOpened() const {
    RealtimeSaveManager::SaveItemOpened(true, data.id);
}

}  // namespace game
