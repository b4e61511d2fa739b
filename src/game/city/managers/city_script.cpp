/*
 * Runs a manager's post from loading to payout. LoadData restores the cash and the manager;
 * UpdateTimer counts down while there is one and calls Sweep, which moves the buildings' pools
 * into uncollectedCash; Bank pays that out with the bonus and empties it. SetGoon and RemoveGoon
 * keep assignedGoon and the goon's workplace pointing at each other. After loading, the cash
 * changes through SetUncollectedCash, which also saves and signals it.
 */
#include "game/city/managers/city_script.h"

#include "engine/base/scope_exit.h"
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/managers/city_man_script.h"
#include "game/cloud/gateway/collection_saves.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/model/goon_script.h"

namespace game {

void CityScript::LoadData(const services::Snapshot& saved) {
    const std::string cashText = saved.Child("uncollectedCash").Text("0");
    const std::optional<double> cash = ParseNumber(cashText);
    if (!cash) {
        Log::Warning("Invalid uncollectedCash value: {}", cashText);
    }
    uncollectedCash = cash.value_or(0);

    // A goon who already has a workplace stays there, so one listed twice works at the post that
    // loads him first.
    const auto goon = GoonScript::FindByObjectName(saved.Child("assignedGoon").Text());
    if (goon && goon->IsEmployed()) {
        Log::Warning("Duplicate goon assignment detected! Goon: {}", goon->ObjectName());
    } else if (goon && cityBuildingsScript) {
        SetGoon(goon, true);
    }
}

void CityScript::SetGoon(Handle<GoonScript> toAssign, bool loading) {
    toAssign->RecallFromWorkplaceAndUpdateHolders();
    // The outgoing manager leaves with `assigning` true, so a swap is saved and announced once,
    // for the newcomer, and not first as a vacancy.
    RemoveGoon(true);
    assignedGoon = toAssign;
    toAssign->workplace = this;
    onChanged.Raise();
    if (!loading) {
        RealtimeSaveManager::SaveAssignedGoon(toAssign->ObjectName(), workplaceId);
        CityManScript::OnGoonAssignedOrRemoved.Raise();
    }
}

void CityScript::RemoveGoon(bool assigning) {
    if (!assignedGoon) {
        return;
    }
    std::exchange(assignedGoon, nullptr)->workplace = nullptr;
    timeRemaining = TIMER_INTERVAL;
    onChanged.Raise();
    if (!assigning) {
        RealtimeSaveManager::SaveAssignedGoon("", workplaceId);
        CityManScript::OnGoonAssignedOrRemoved.Raise();
    }
}

std::string CityScript::ScreenName() const {
    return Strings::CityManager();
}

std::string CityScript::Icon() const {
    return SpriteManager::Get().crown;
}

void CityScript::UpdateTimer() {
    if (!assignedGoon) {
        return;
    }
    // From 12 the count reaches 0 after twelve ticks and the thirteenth sweeps, so Progress climbs
    // from 0 to 1 and rests there for one tick.
    if (--timeRemaining < 0) {
        timeRemaining = TIMER_INTERVAL;
        Sweep();
    }
    onChanged.Raise();
}

void CityScript::Sweep() {
    if (!assignedGoon || BuildingManager::IsCountyFinished()) {
        return;
    }
    // Summed first, so the cash is saved and announced once for the city, not once for each
    // building.
    double swept = 0;
    for (const auto& building : BuildingManager::instance->BoughtBuildingsInCity(workplaceId)) {
        if (building->UncollectedCash() > 0) {
            building->OnCollectCityManager([&swept](double pool) { swept += pool; });
        }
    }
    SetUncollectedCash(uncollectedCash + swept);
}

float CityScript::Progress() const {
    return 1 - static_cast<float>(timeRemaining) / TIMER_INTERVAL;
}

double CityScript::GetCashModifier() const {
    if (!assignedGoon) {
        return 1;
    }
    // A bonus of 25 percent gives 1.25, so a pool of 200 banks as 250.
    return 1.0 + assignedGoon->GetCashModifierWithoutBusinessString(true, true) / 100;
}

// Emptied however the news of the cash ends, so that an error there does not pay it again.
void CityScript::Bank() {
    const ScopeExit banked([this] { SetUncollectedCash(0); });
    MoneyManager::instance->AddCash(CashWithBonus());
}

void CityScript::SetUncollectedCash(double cash) {
    uncollectedCash = cash;
    RealtimeSaveManager::SaveUncollectedCash(cash, workplaceId);
    onChanged.Raise();
}

REGISTER_COMPONENT(CityScript);

}  // namespace game
