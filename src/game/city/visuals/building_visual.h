#pragma once

#include "game/city/map/map_building.h"

namespace game {

class Building;
class CollectButtonScript;
class GoonScript;

// How a business looks on the map, and what a tap on it does.
class BuildingVisual : public MapBuilding {
public:
    using MapBuilding::MapBuilding;

    void PlaceBusiness(const BusinessSite& business, CityBuildingsScript& city);

    // Selects the building, unless a stadium fight or a shut-down has taken it over.
    void Click();
    void ClickUp() override;

    // Brings colour, number, name plate, signs and pool up to date with the building.
    void Refresh();
    void UpdateCollectUI();
    void SetCooldownImagePercent(float percent);
    void SetShutdownProgress(float share);
    void SetGoonWorkerImage(Handle<GoonScript> goon);

    // The price tag of an unbought building, or the arrow of a bought one.
    void ShowAffordable(bool affordable);
    void ActivateNextCheapestToBuyQueue(bool cheapest);

    void ActivateBuildingGlowEffect(bool active);  // A mission points here.
    void SetSelected(bool selected);
    void InstantiateMoneyParticles();
    void InstantiateUpgradeEffect(bool isBought, bool reachedMultiplier);

    Handle<Building> building;
    Handle<CollectButtonScript> collectButton;

    // Set by the tutorial: the building then earns nothing and cannot be selected or bought.
    bool locked = false;
    Action clickDelegate;  // The tap on a shut-down building.

private:
    Object indicators;
    Object goonOnMap;
    const Object goonContainer = Find("goonContainer");
    bool goonFacesWest = false;
    float shownCooldown = -1;
};

}  // namespace game
