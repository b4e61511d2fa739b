#pragma once

#include <string>
#include <vector>

#include "game/goons/definitions/item_data.h"
#include "game/goons/model/goon_item.h"
#include "game/prelude.h"

namespace game {

class GoonScript;

// An item as the saved game holds it.
struct ItemStatsToLoad {
    int level = 1;
    int starLevel = 0;
    int numberOfCards = 0;           // Only old saves count copies here.
    std::string goonGameObjectName;  // The wearer's object name.
    bool opened = false;
};

// One item, the player's or an opponent's. A goon puts it on and takes it off.
class ItemScript : public GoonItem {
public:
    using List = std::vector<Handle<ItemScript>>;

    // With 1, for each level bought.
    static inline Event<int> OnLevelledUp;

    explicit ItemScript(const ItemData& data) : GoonItem(data), data(data) {}

    // The player's items, by rarity and level as of the last sort.
    static List InstantiatedItemScripts();
    static Handle<ItemScript> FindById(int itemId);
    static Handle<ItemScript> FindBestFree(ItemType itemType);
    static int GetNumberOfItemsInPossession();
    static void SortInstantiatedItemScripts();
    static void ResetValues();

    // A prize is registered and then given its first save by InitFromData.
    void AddToInstantiatedItemScripts(bool sort);
    void InitFromData();
    void InitFromFirebase(const ItemStatsToLoad& statsToLoad);
    bool IsOwned() const override;

    std::string Name() const override { return data.name; }

    // SetLevelAndStats never saves.
    void SetLevel(int value);
    void SetLevelAndStats(int newLevel);

    // LevelUp does nothing at the cap of the item's star.
    UpgradeStep NextStep() const override;
    void LevelUp();
    void IncreaseStarLevel() override;

    CombatStats Stats() const override;
    CombatStats NextLevelStats() const override;
    int Power() const override;

    Handle<GoonScript> Owner() const { return owner; }
    bool IsEquipped() const { return static_cast<bool>(owner); }

    const ItemData& data;

private:
    friend class GoonScript;

    void SetOwner(Handle<GoonScript> goon);
    void SaveOpened() const override;

    Handle<GoonScript> owner;
    std::string goonGameObjectName;  // As it is saved.
};

}  // namespace game
