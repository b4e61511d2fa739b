/*
 * Runs one business of the city: cycles fill a pool of cash, collecting empties it, and upgrades
 * raise the level that income and prices depend on. OnFrame adds TotalCashPerClick to the pool
 * when a cycle ends, and OnCollectCityManager hands the pool out. Step size and prices are stored
 * by RecalculateProductivityAndUpgradePrice, so it must run again when the level, the multiplier
 * or another input changes. Goons and events alter the income, after which the shared cash rate
 * and the panel are refreshed.
 */
#include "game/city/buildings/building.h"

#include <algorithm>

#include "engine/base/scope_exit.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/buildings/production.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/city/visuals/building_visual.h"
#include "game/cloud/gateway/collection_saves.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shop/achievements/cloud_once_service.h"

namespace game {

// Gives a null handle for an unknown id, so check the result before using it.
Handle<Building> Building::FindByBuildingID(int buildingID) {
    const auto& buildings = BuildingManager::instance->buildings;
    const auto found = std::ranges::find(buildings, buildingID, &Building::workplaceId);
    return found == buildings.end() ? nullptr : *found;
}

Building::Building(Object object, int id, BusinessType type, Handle<CityBuildingsScript> city,
                   Handle<BuildingVisual> picture)
    : Workplace(std::move(object)), buildingData(BuildingData::Load(id, type)), visual(picture) {
    workplaceId = id;
    cityBuildingsScript = city;
    // From the start, because the offline earnings are saved before Init.
    TimeManager::instance->OnSave.Add(
        this, [this] { RealtimeSaveManager::SaveUncollectedCash(uncollectedCash, workplaceId); });
}

void Building::Init() {
    RecalculateProductivityAndUpgradePrice();
    // Needs the single price that the line above has just worked out.
    buyOutPrice = singleUpgradePrice * eventUpgradeCostMultiplier;
    visual->Refresh();
}

// The order matters: SetGoon sets the timer to 0, so the saved timer is put back after it. Passing
// true keeps the assignment from being saved again while it is being loaded.
void Building::Restore(int savedLevel, double savedCash, Handle<GoonScript> goon,
                       float savedTimer) {
    level = savedLevel;
    SetUncollectedCash(savedCash);
    if (goon) {
        SetGoon(goon, true);
    }
    timer = savedTimer;
    RecalculateProductivityAndUpgradePrice();
}

int Building::NumberInCity() const {
    const auto& neighbours = cityBuildingsScript->buildings;
    // Counts by distance from the first building's id, whichever way the ids run: with a first id
    // of 10, id 12 is number 3. The city must hold at least one building.
    return 1 + std::abs(workplaceId - neighbours.front()->workplaceId);
}

void Building::OnFrame() {
    // Leaving here touches neither timer nor pool, so an interrupted cycle goes on from where it
    // stopped.
    if (!IsBought() || isShutdown || stadiumTaken || visual->locked) {
        return;
    }
    if (AdvanceCycle(timer, Time::Delta(), buildingData.cooldown, bool(assignedGoon))) {
        SetUncollectedCash(Round(uncollectedCash + TotalCashPerClick(), 2));
    }
    visual->SetCooldownImagePercent(timer / buildingData.cooldown);
}

double Building::TotalCashPerClick() const {
    return Curves::GetProductivity(buildingData, level) * CashModifier();
}

// The event's income modifier counts only with a goon at work: a goon's 1.5 under an event of 2
// gives 3, while no goon gives 1.
float Building::CashModifier() const {
    if (!assignedGoon) {
        return 1;
    }
    return assignedGoon->GetCashModifier(buildingData.businessType) * eventIncomeModifier;
}

// A growing pool waits for the periodic save; cash that left it must not come back.
void Building::SetUncollectedCash(double cash) {
    // The exchange stores the new amount and yields the old one. Going from 50 to 0 saves at once,
    // going from 50 to 60 does not.
    if (cash < std::exchange(uncollectedCash, cash)) {
        RealtimeSaveManager::SaveUncollectedCash(cash, workplaceId);
    }
    visual->UpdateCollectUI();
}

void Building::OnCollect() {
    if (!stadiumTaken) {
        OnCollectCityManager([](double pool) { MoneyManager::instance->AddCash(pool); });
    }
}

// Emptied however the news of the cash ends, so that an error there does not pay it again; and an
// error in the collect display or the particles cannot take the cash with it.
void Building::OnCollectCityManager(const std::function<void(double)>& take) {
    const double pool = uncollectedCash;
    // Without a goon, collecting starts a new cycle; with one, the running cycle is left alone.
    if (!assignedGoon) {
        timer = 0;
    }
    // Runs after `take`, even if that throws, so during `take` the pool still holds its cash.
    const ScopeExit emptied([this] {
        SetUncollectedCash(0);
        visual->InstantiateMoneyParticles();
    });
    take(pool);
}

// Holds a copy of the level, so a curve made before an upgrade is out of date after it.
Curves::PriceCurve Building::Prices() const {
    const auto& profile = *PlayerProfileManager::instance;
    const double basePrice = Curves::InitialBuildingPrice(
        buildingData, profile.PlayerMissionLevel(), profile.LogicalPlayerMissionLevel());
    return {basePrice, buildingData.growthRate, level};
}

double Building::CurrentUpgradePrice() const {
    return currentUpgradePrice * eventUpgradeCostMultiplier;
}

double Building::GetNextProductivity() const {
    // Looks ahead by the chosen step with today's modifier: at level 5 with a step of 10, it is
    // the income of level 15.
    return Curves::GetProductivity(buildingData, level + numberOfLevelsToUpgrade) * CashModifier();
}

void Building::SetUpgradeMultiplier(UpgradeMultiplier step) {
    upgradeMultiplier = step;
    RecalculateProductivityAndUpgradePrice();
}

// Max takes its number of levels from the cash at this moment, so the stored step ages as cash
// changes. The stored step price is without the event's multiplier, which CurrentUpgradePrice
// applies when read: 100 under a multiplier of 0.5 costs 50.
void Building::RecalculateProductivityAndUpgradePrice() {
    const Curves::PriceCurve prices = Prices();
    const Curves::UpgradeStep step =
        upgradeMultiplier == UpgradeMultiplier::max
            ? Curves::MaxStep(prices, MoneyManager::instance->Cash(), eventUpgradeCostMultiplier)
            : Curves::FixedStep(prices, upgradeMultiplier == UpgradeMultiplier::x10 ? 10 : 1);
    numberOfLevelsToUpgrade = step.levels;
    currentUpgradePrice = step.price;
    singleUpgradePrice = Curves::FixedStep(prices, 1).price;
}

// Also updates the picture, unlike the check for the current multiplier, so calling it just for
// the answer has a visible effect.
bool Building::CheckIfYouCanUpgradeOnce(bool cheapEnough) {
    const bool affordable = CanAfford(singleUpgradePrice, cheapEnough);
    visual->ShowAffordable(affordable);
    return affordable;
}

bool Building::CheckIfYouCanUpgradeCurrentMultiplier() const {
    return CanAfford(CurrentUpgradePrice(), false);
}

// The texts are compared, so that the button never disagrees with the two numbers on screen.
bool Building::CanAfford(double price, bool cheapEnough) const {
    // Comes before `cheapEnough`, which therefore cannot open a locked or shut building.
    if (visual->locked || isShutdown) {
        return false;
    }
    return cheapEnough ||
           KMBHelper::Compare(MoneyManager::instance->ShownCash(), KMBHelper::Create(price, false));
}

void Building::UpgradeTheBuilding() {
    // Levels and price are fixed here, so that nothing the upgrade sets off can change what is
    // paid for what was given.
    const int levels = numberOfLevelsToUpgrade;
    const double price = Round(CurrentUpgradePrice());
    const int toMilestone =
        Curves::GetNumberOfLevelsUntilNextMultiplier(buildingData.levelMultipliersList, level);
    // Effect and sound come before the level rises, while IsBought still tells a purchase from an
    // upgrade. With 7 levels to the milestone, a step of 10 reaches it and a step of 1 does not.
    visual->InstantiateUpgradeEffect(IsBought(), levels >= toMilestone);
    AudioController::PlaySound(IsBought() ? Sound::LevelUp : Sound::BuyBuilding);

    // Paid, and the city brought up to date, however the news of the upgrade ends: an error there
    // must not give the levels for free.
    const ScopeExit pay([this, price] {
        MoneyManager::instance->AddCash(-price);
        MoneyManager::instance->RecalculateCPS();
        BuildingManager::instance->SortBuildingsByPrice();
        visual->Refresh();
    });
    // Must be asked before `level` grows.
    const bool isPurchase = !IsBought();
    level += levels;
    RealtimeSaveManager::SaveBuildingLevel(level, workplaceId);
    if (isPurchase) {
        SetUncollectedCash(0);
        BuildingManager::instance->BoughtABuilding(*this);
    }
    MissionManager::instance->MakeProgress(MissionType::BuildingUpgrade, levels, workplaceId);
    MissionManager::instance->MakeProgress(MissionType::TotalBuildingLevel, levels);
    OnLevelledUp.Raise(levels);
    CloudOnceService::instanceCloudOnce.BuildingsUpgraded(levels);
}

// The goon must not be null. The one it replaces leaves quietly: OnGoonRemoved is still raised for
// it, but saving and OnGoonAssignedOrRemoved are left to this method, so a swap does each at most
// once.
void Building::SetGoon(Handle<GoonScript> toAssign, bool loading) {
    RemoveGoon(true);
    assignedGoon = toAssign;
    toAssign->workplace = this;
    timer = 0;
    if (!loading) {
        RealtimeSaveManager::SaveAssignedGoon(toAssign->ObjectName(), workplaceId);
    }
    GoonChanged();
    OnGoonSet.Raise(*this);
    OnGoonAssignedOrRemoved.Raise();
}

void Building::RemoveGoon(bool assigning) {
    if (!assignedGoon) {
        return;
    }
    // Raised before the links are cut, so listeners can still see where the goon worked.
    OnGoonRemoved.Raise(*this, *assignedGoon);
    assignedGoon->workplace = nullptr;
    assignedGoon = nullptr;
    GoonChanged();
    if (!assigning) {
        RealtimeSaveManager::SaveAssignedGoon("", workplaceId);
        OnGoonAssignedOrRemoved.Raise();
    }
}

// Call it once `assignedGoon` has its new value, which the picture is given here.
void Building::GoonChanged() {
    MoneyManager::instance->RecalculateCPS();
    visual->SetGoonWorkerImage(assignedGoon);
    SelectedBuildingPanelScript::instance->UpdateAllUI();
}

std::string Building::ScreenName() const {
    return visual->ScreenName();
}

std::string Building::Icon() const {
    return BusinessTypeSprite(buildingData.businessType);
}

void Building::SetShutdown(bool shutdown) {
    isShutdown = shutdown;
    visual->Refresh();
    // Called for its effect on the picture, not for its answer: a shutdown makes the building show
    // as not affordable.
    CheckIfYouCanUpgradeOnce(false);
}

void Building::SetStadiumTaken(bool taken) {
    stadiumTaken = taken;
    visual->Refresh();
}

void Building::SetEventIncomeModifier(float modifier) {
    eventIncomeModifier = modifier;
    EventChanged();
}

void Building::SetEventUpgradeCostMultiplier(double multiplier) {
    eventUpgradeCostMultiplier = multiplier;
    EventChanged();
}

// The panel comes last, so that it is updated after the new rate and prices are in place.
void Building::EventChanged() {
    MoneyManager::instance->RecalculateCPS();
    RecalculateProductivityAndUpgradePrice();
    SelectedBuildingPanelScript::instance->UpdateAllUI();
}

}  // namespace game
