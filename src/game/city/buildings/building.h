#pragma once

#include <functional>

#include "game/city/buildings/building_data.h"
#include "game/city/buildings/curves.h"
#include "game/city/buildings/workplace.h"

namespace game {

class BuildingVisual;

enum class UpgradeMultiplier { x1, x10, max };

// A business. It earns cash in cycles into a pool that the player collects; without a goon it waits
// after each cycle. Its picture on the map is `visual`.
class Building : public Workplace {
public:
    static constexpr int STADIUM_BUILDING_ID = 1014;

    static inline Event<Building&> OnGoonSet;
    static inline Event<Building&, GoonScript&> OnGoonRemoved;  // Before the goon leaves.
    static inline Event<> OnGoonAssignedOrRemoved;
    static inline Event<int> OnLevelledUp;  // With the levels gained.

    // Empty when no city of the county holds it yet.
    static Handle<Building> FindByBuildingID(int buildingID);

    Building(Object object, int id, BusinessType type, Handle<CityBuildingsScript> city,
             Handle<BuildingVisual> picture);

    // Shows what the load has restored.
    void Init();

    int NumberInCity() const;  // From 1.

    // Production.
    double TotalCashPerClick() const;
    float CashModifier() const;  // Of the goon and a boom; 1 without a goon.
    double UncollectedCash() const { return uncollectedCash; }
    void SetUncollectedCash(double cash);  // Also shows it.
    void OnCollect();
    // Hands what the pool holds to `take`, and empties it.
    void OnCollectCityManager(const std::function<void(double)>& take);

    // What the load read, in the order that keeps it: the goon's arrival restarts the cycle.
    // Saves nothing, as all of it is what was saved.
    void Restore(int savedLevel, double savedCash, Handle<GoonScript> goon, float savedTimer);

    // Buying and upgrading.
    int Level() const { return level; }
    bool IsBought() const { return level > 0; }
    Curves::PriceCurve Prices() const;
    double CurrentUpgradePrice() const;  // Of the chosen step, with an event's discount.
    double GetNextProductivity() const;  // Cash a cycle after the chosen step.
    void SetUpgradeMultiplier(UpgradeMultiplier step);  // Also re-prices.
    int NumberOfLevelsToUpgrade() const { return numberOfLevelsToUpgrade; }
    double SingleUpgradePrice() const { return singleUpgradePrice; }
    double BuyOutPrice() const { return buyOutPrice; }  // Orders the bought buildings.
    void RecalculateProductivityAndUpgradePrice();
    bool CheckIfYouCanUpgradeOnce(bool cheapEnough);  // Also shows or hides the arrow.
    bool CheckIfYouCanUpgradeCurrentMultiplier() const;
    void UpgradeTheBuilding();  // Does not ask whether the player can pay.

    // Staff.
    void SetGoon(Handle<GoonScript> toAssign, bool loading) override;
    void RemoveGoon(bool assigning) override;
    bool IsABuilding() const override { return true; }
    std::string ScreenName() const override;
    std::string Icon() const override;

    // Either stops production and takes over the building's tap.
    bool IsShutdown() const { return isShutdown; }
    void SetShutdown(bool shutdown);
    bool StadiumTaken() const { return stadiumTaken; }
    void SetStadiumTaken(bool taken);

    // The factors of a running event, 1 without one. Each also re-prices the building and shows
    // what it changed: the cash per second and the building's panel.
    float EventIncomeModifier() const { return eventIncomeModifier; }
    void SetEventIncomeModifier(float modifier);
    double EventUpgradeCostMultiplier() const { return eventUpgradeCostMultiplier; }
    void SetEventUpgradeCostMultiplier(double multiplier);

    // Time spent away, into the running cycle; the next frame finishes what it completed.
    void AdvanceTimer(float seconds) { timer += seconds; }

    const BuildingData buildingData;
    const Handle<BuildingVisual> visual;

private:
    void OnFrame() override;
    bool CanAfford(double price, bool cheapEnough) const;
    void GoonChanged();
    void EventChanged();

    int level = 0;
    float timer = 0;  // Seconds into the production cycle.

    UpgradeMultiplier upgradeMultiplier = UpgradeMultiplier::x1;
    int numberOfLevelsToUpgrade = 1;
    double singleUpgradePrice = 0;
    double buyOutPrice = 0;  // The price of a level when the game was loaded.

    float eventIncomeModifier = 1;
    double eventUpgradeCostMultiplier = 1;

    double uncollectedCash = 0;
    double currentUpgradePrice = 0;
    bool isShutdown = false;
    bool stadiumTaken = false;
};

}  // namespace game
