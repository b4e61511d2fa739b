#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/goons/definitions/goon_data.h"
#include "game/goons/model/goon_item.h"
#include "game/prelude.h"

namespace game {

class GoonVisual;
class ItemScript;
class Workplace;

enum class PlacesAGoonCanAppear { GoonScreen, Fight, City, Narrative };

// A goon as the saved game holds it.
struct GoonStatsToLoad {
    std::string name;
    int xp = 0;
    int starLevel = 0;
    int essenceLevel = 0;
    int numberOfCards = 0;  // Only old saves count copies here.
    bool opened = false;
};

// One goon, the player's or an opponent's: its progress, its equipment and its figures.
class GoonScript : public GoonItem {
public:
    using List = std::vector<Handle<GoonScript>>;

    // With 1, for each level that an owned goon gains in play.
    static inline Event<int> OnLevelledUp;
    static inline Event<> OnAnyItemChanged;

    explicit GoonScript(const GoonData& data) : GoonItem(data), data(data) {}

    // The player's goons, by rarity, essence and level. A copy, as any level-up sorts them anew.
    static List InstantiatedGoonScripts();
    static Handle<GoonScript> FindById(int goonId);
    static Handle<GoonScript> FindByObjectName(std::string_view objectName);
    static int GetNumberOfGoonsInPossession();
    static void SortInstantiatedGoonScripts();
    static void ResetValues();

    // The orders in which goons are offered to a business and to a side hustle.
    static List GetUnlockedGoonsSortedByEmployedThenTypeThenRarityThenArrested(
        BusinessType businessType);
    static List GetUnlockedGoonsByRaritySortedByUnemployedThenEmployedThenArrested(
        GoonRarity rarity);

    // A prize is registered and then given its first save by InitFromData.
    void AddToInstantiatedGoonScripts(bool sort);
    void InitFromData();
    void InitFromFirebase(const GoonStatsToLoad& statsToLoad);
    bool IsOwned() const override;

    // Typed by a player, so show it with SetPlain.
    std::string Name() const override;
    void SetName(std::string name);
    std::string ObjectName() const { return data.ObjectName(); }

    // A goon that is maxed out ignores SetXP, but one large gain carries it past any cap.
    int XP() const { return xp; }
    void SetXP(int value);
    bool IsMaxedOut() const;
    void SetLevelAndStats(int newLevel);
    void SetStarLevel(int value);
    int EssenceLevel() const { return essenceLevel; }
    void SetEssenceLevel(int value);

    UpgradeStep NextStep() const override;
    void IncreaseStarLevel() override;
    void IncreaseEssenceLevel();

    CombatStats Stats() const override;
    CombatStats NextLevelStats() const override;
    CombatStats TotalItemStats() const;
    CombatStats TotalStats() const { return Stats() + TotalItemStats(); }
    int Power() const override;

    // The factor on a business's takings, and the percentage in it that levels have earned.
    float GetCashModifier(BusinessType businessType) const;
    float GetCashModifierWithoutBusinessString(bool includeItems, bool includeGoon) const;

    // Equipping takes off what was in the slot, and keeps the item's saved wearer true.
    Handle<ItemScript> GetEquippedItem(ItemType itemType) const;
    std::vector<Handle<ItemScript>> EquippedItems() const;
    bool IsFullyEquipped() const;
    void EquipItem(Handle<ItemScript> item);
    void UnequipItem(ItemType itemType);
    void EquipBestFreeItems();
    void UnequipAll();

    bool IsEmployed() const { return static_cast<bool>(workplace); }
    bool CouldManageCities() const { return data.type == GoonType::Manager; }
    void RecallFromWorkplaceAndUpdateHolders();

    // The goon in its equipment, for a figure or a picture.
    Look DressedLook(bool withWeapon = true) const;

    // Makes a figure that follows the goon's equipment: a flat one for the city, and for every
    // other place a 3D one, whose parent must be on a stage. It goes with its parent.
    Handle<GoonVisual> InitializeGoonVisual(const Object& parent, PlacesAGoonCanAppear place,
                                            bool withWeapon = true);
    Handle<GoonVisual> Container(PlacesAGoonCanAppear place) const;
    void ReleaseInstances(PlacesAGoonCanAppear place);

    const GoonData& data;
    Handle<Workplace> workplace;
    bool isArrested = false;

private:
    void SaveOpened() const override;
    void EmptySlot(ItemType itemType);
    void AnnounceEquipment();
    void UpdateTheDefenseTeamIfNeeded() const;

    std::string givenName;
    int xp = 0;
    int essenceLevel = 0;
    std::array<Handle<ItemScript>, NUMBER_OF_ITEM_TYPES> slots;
    std::array<Handle<GoonVisual>, 4> containers;  // By place.
};

}  // namespace game
