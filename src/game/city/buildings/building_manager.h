#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "services/database/snapshot.h"

namespace game {

class Building;
class CityBuildingsScript;

// Places the county's cities, restores their buildings and keeps track of what the player can buy.
class BuildingManager : public Component {
public:
    using Buildings = std::vector<Handle<Building>>;

    static inline Handle<BuildingManager> instance;
    static inline Event<> OnBuildingBought;

    using Component::Component;

    // Places the cities of the county up to the one reached. They are complete when it returns.
    void LoadCities();
    // Places one more: the tutorial's two are 0 and 1, and the map's cities follow.
    void LoadCity(int cityIndex);
    // Restores buildings and city managers from the saved game's "buildings", which may be absent.
    void LoadData(const services::Snapshot& snapshot);

    // The last city of the county that the player may look at.
    int MissionLevelCityLimit() const;
    // False for a city that is not reached yet.
    bool AllBuildingsInCityBought(int cityIndex) const;
    Buildings BoughtBuildingsInCity(int citySlot) const;
    int CurrentTotalBuildingLevel() const;
    double CashPerSecond() const;  // Of the staffed buildings.
    Handle<Building> getSelectedBuilding() const;
    Handle<Building> CurrentlyCheapestNotBoughtBuilding() const {
        return currentlyCheapestNotBoughtBuilding;
    }

    void BoughtABuilding(Building& building);
    void OnCashChanged();  // Prices every building anew, and shows what can be bought now.
    void SortBuildingsByPrice();
    void CheckIfYouCanUpgradeForAllBuildings();
    void UnlockCityManagers();

    // Whether the county has been wiped from the saved game, and only waits for the reload.
    static bool IsCountyFinished();

    std::vector<Handle<CityBuildingsScript>> cityBuildingScripts;  // From the bottom up.
    Buildings buildings;
    Buildings boughtBuildingsSortedByPrice;  // Cheapest first, by `buyOutPrice`.
    Buildings allBuildingsSortedByPrice;     // Dearest next level first.

private:
    void OnCreated() override;
    void Init();
    void PlaceCity(const std::string& file);

    Handle<Building> currentlyCheapestNotBoughtBuilding;
};

}  // namespace game
