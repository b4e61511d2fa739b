/*
 * Places cities, collects their buildings into shared lists and keeps two of those lists sorted by
 * price. LoadData fills in only buildings that are already placed, so LoadCities has to come
 * before it; the first Init waits for the event that ends the load. After that, a purchase or a
 * change of cash leads to a new sort, and each sort ends in a sweep that works out what the player
 * can afford and which unbought building is the cheapest. The sweep relies on the order the sort
 * has just made.
 */
#include "game/city/buildings/building_manager.h"

#include <algorithm>

#include "game/city/buildings/building.h"
#include "game/city/camera/camera_script.h"
#include "game/city/managers/city_man_script.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/map/map_manager.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/city/visuals/building_visual.h"
#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/write_fence.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/progression/missions/mission_manager.h"

namespace game {
namespace {

// The tutorial starts a few steps up the PvE ladder.
constexpr int LAST_SKIPPED_PVE_SUBLEVEL = 2;
constexpr int TUTORIAL_PVE_SUBLEVEL = 4;

// The goon is looked up by name, so goons must exist before buildings are restored. One who
// already has a job is dropped, and the building comes back unstaffed rather than sharing him.
void Restore(Building& building, const services::Snapshot& saved) {
    auto goon = GoonScript::FindByObjectName(saved.Child("assignedGoon").Text());
    if (goon && goon->IsEmployed()) {
        goon = nullptr;
    }
    building.Restore(saved.Child("level").Int(), saved.Child("uncollectedCash").Double(), goon,
                     saved.Child("timer").Float());
}

}  // namespace

void BuildingManager::OnCreated() {
    LoadManager::instance->OnGameLoaded.Add(this, [this] { Init(); });

    // A goon's levels and those of his items raise what his building earns.
    const auto staffChanged = [] { MoneyManager::instance->RecalculateCPS(); };
    GoonScript::OnLevelledUp.Add(this, staffChanged);
    GoonScript::OnAnyItemChanged.Add(this, staffChanged);
    ItemScript::OnLevelledUp.Add(this, staffChanged);
}

// Covers the buildings placed while the game was loading. PlaceCity does the same for those that
// arrive later.
void BuildingManager::Init() {
    for (const auto& building : buildings) {
        building->Init();
    }
    SortBuildingsByPrice();
}

void BuildingManager::LoadCities() {
    auto& profile = *PlayerProfileManager::instance;
    if (profile.PlayerMissionLevel() <= LAST_LEVEL_OF_FIRST_COUNTRY) {
        // Within the first country the logical level follows the real one. Beyond it the logical
        // level keeps its own value, and that value picks the cities below.
        profile.SetLogicalPlayerMissionLevel(profile.PlayerMissionLevel());
    }
    const int reached = profile.LogicalPlayerMissionLevel() - FIRST_CITY_LEVEL;
    // A negative result means that the first city of the map is not reached yet, so the tutorial's
    // cities are placed instead.
    if (reached < 0) {
        if (PVEFightManager::instance->PveSublevel() <= LAST_SKIPPED_PVE_SUBLEVEL) {
            PVEFightManager::instance->SetPveSublevel(TUTORIAL_PVE_SUBLEVEL);
        }
        for (const std::string& file : MapManager::TutorialCities()) {
            PlaceCity(file);
        }
        return;
    }
    // Starts at the first city of the current county. With three cities to a county, a `reached`
    // of 7 gives 7 - 1 = 6, so cities 6 and 7 are placed.
    for (int index = reached - reached % CITIES_PER_COUNTY; index <= reached; ++index) {
        PlaceCity(MapManager::Cities().at(index));
    }
}

// The tutorial's cities are both placed from the start.
void BuildingManager::LoadCity(int cityIndex) {
    // Shifts to an index into the map's list: city 2 is entry 0 there. The tutorial's own cities
    // become negative and are ignored, as is an index past the end of the map.
    const int index = cityIndex - TUTORIAL_CITIES;
    if (index >= 0 && index < MapManager::TotalCitiesCount()) {
        PlaceCity(MapManager::Cities()[index]);
    }
}

void BuildingManager::PlaceCity(const std::string& file) {
    const auto city = Object::Instantiate("City", CameraScript::instance->world)
                          .RequireComponent<CityBuildingsScript>();
    city->Build(LoadCityLayout(file), Self());
    cityBuildingScripts.push_back(city);
    CityManScript::instance->BindCity(city);

    for (const auto& building : city->buildings) {
        // The price must be known before the sort at the end, which orders by it.
        building->RecalculateProductivityAndUpgradePrice();
        buildings.push_back(building);
        allBuildingsSortedByPrice.push_back(building);
        // During the load this is left to the manager's Init, so that a building is not shown
        // before its saved state is in.
        if (LoadManager::IsGameLoaded()) {
            building->Init();
        }
    }
    SortBuildingsByPrice();
}

// Adds to the bought list without clearing it, so it expects freshly placed cities and one call
// for them. A second call would list each bought building twice.
void BuildingManager::LoadData(const services::Snapshot& snapshot) {
    for (const auto& building : buildings) {
        Restore(*building, snapshot.Child(building->workplaceId));
        if (building->IsBought()) {
            boughtBuildingsSortedByPrice.push_back(building);
        }
    }
    CityManScript::instance->LoadData(snapshot);
    SortBuildingsByPrice();
}

int BuildingManager::MissionLevelCityLimit() const {
    const auto& profile = *PlayerProfileManager::instance;
    // In the tutorial, mission level 1 allows city 0 and level 2 allows city 1.
    return profile.TutorialFinished() ? MapManager::CurrentCityInt()
                                      : profile.PlayerMissionLevel() - 1;
}

bool BuildingManager::AllBuildingsInCityBought(int cityIndex) const {
    const auto city =
        std::ranges::find(cityBuildingScripts, cityIndex, &CityBuildingsScript::cityIndex);
    // The end check must come first, as a city that is not placed has no entry to dereference.
    return city != cityBuildingScripts.end() &&
           std::ranges::all_of((*city)->buildings, &Building::IsBought);
}

BuildingManager::Buildings BuildingManager::BoughtBuildingsInCity(int citySlot) const {
    // Filters a copy, so the shared list stays whole and the result is still cheapest first.
    Buildings bought = boughtBuildingsSortedByPrice;
    std::erase_if(bought, [citySlot](const Handle<Building>& building) {
        return CitySlot(building->CityIndex()) != citySlot;
    });
    return bought;
}

// Unbought buildings are at level 0, so the bought ones give the full total.
int BuildingManager::CurrentTotalBuildingLevel() const {
    int total = 0;
    for (const auto& building : boughtBuildingsSortedByPrice) {
        total += building->Level();
    }
    return total;
}

Handle<Building> BuildingManager::getSelectedBuilding() const {
    return SelectedBuildingPanelScript::instance->selectedBuilding;
}

// Call it once for a building, when it gets its first level, as nothing here looks for duplicates.
// The lists are updated before the event is raised, so listeners already find the building among
// the bought ones.
void BuildingManager::BoughtABuilding(Building& building) {
    boughtBuildingsSortedByPrice.emplace_back(&building);
    SortBuildingsByPrice();
    AnalyticsManager::SendGoogleAnalytics(
        "buildingBought",
        {{"buildingId", building.workplaceId},
         {"currentPlayerMissionLevel", PlayerProfileManager::instance->PlayerMissionLevel()}});
    MissionManager::instance->MakeProgress(MissionType::BuyBuilding, 1, building.workplaceId);
    OnBuildingBought.Raise();
}

// Reads the prices stored in the buildings and does not refresh them, so re-price first. The sweep
// comes last because it needs the new order.
void BuildingManager::SortBuildingsByPrice() {
    std::ranges::sort(boughtBuildingsSortedByPrice, std::less(), &Building::BuyOutPrice);
    std::ranges::sort(allBuildingsSortedByPrice, std::greater(), &Building::SingleUpgradePrice);
    CheckIfYouCanUpgradeForAllBuildings();
}

// Re-prices the bought buildings; the others keep the price they last had. The panel is refreshed
// last, when prices and order are settled.
void BuildingManager::OnCashChanged() {
    for (const auto& building : boughtBuildingsSortedByPrice) {
        building->RecalculateProductivityAndUpgradePrice();
    }
    SortBuildingsByPrice();
    SelectedBuildingPanelScript::instance->UpdateAllUI();
}

// The dearest come first, so once one is affordable the rest need no comparing.
void BuildingManager::CheckIfYouCanUpgradeForAllBuildings() {
    // Carries the answer down the list. With 250 in cash and next levels at 500, 200 and 50, the
    // second turns it true and the third is passed as affordable.
    bool cheapEnough = false;
    currentlyCheapestNotBoughtBuilding = nullptr;
    for (const auto& building : allBuildingsSortedByPrice) {
        cheapEnough = building->CheckIfYouCanUpgradeOnce(cheapEnough);
        if (!building->IsBought()) {
            // Each later match is cheaper and replaces the one before, so the last one stays. The
            // handle remains null when everything is bought.
            currentlyCheapestNotBoughtBuilding = building;
        }
    }
    // Visits all buildings, not just the new cheapest, so that the one marked before loses its
    // mark.
    for (const auto& building : buildings) {
        building->visual->ActivateNextCheapestToBuyQueue(building ==
                                                         currentlyCheapestNotBoughtBuilding);
    }
    SelectedBuildingPanelScript::instance->UpdateUpgradeUI();
}

// Checks the cities before the current one, which is itself left out. A city that is not placed
// counts as not bought and is skipped. Repeated calls can pass the same city to UnlockCity again.
void BuildingManager::UnlockCityManagers() {
    for (int city = 0; city < MapManager::CurrentCityInt(); ++city) {
        if (AllBuildingsInCityBought(city)) {
            CityManScript::instance->UnlockCity(city);
        }
    }
}

double BuildingManager::CashPerSecond() const {
    double cps = 0;
    for (const auto& building : buildings) {
        if (building->assignedGoon) {
            // Cash of a cycle over its seconds: 30 every 1.5 seconds counts as 20. Unstaffed
            // buildings are left out because they stop after each cycle until the player collects.
            cps += building->TotalCashPerClick() / building->buildingData.cooldown;
        }
    }
    return cps;
}

// Asks the write fence on the saved buildings instead of keeping a flag that could disagree with
// it.
bool BuildingManager::IsCountyFinished() {
    return WriteFence::Blocks(RealtimeSaveManager::PlayerPath() / "buildings");
}

REGISTER_COMPONENT(BuildingManager);

}  // namespace game
