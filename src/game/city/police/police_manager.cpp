/*
 * Holds the current arrests, picks the station that the police building stands for, and opens the
 * police panel. Arrests and releases change the list first, then the shown station and its count,
 * and then the panel if one is open.
 */
#include "game/city/police/police_manager.h"

#include "game/city/buildings/building.h"
#include "game/city/events/timed_event.h"
#include "game/city/police/police_panel_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {

void PoliceManager::NewGoonArrested(Arrest arrest) {
    arrests.push_back(arrest);
    ShowStation(arrest->owner->CityIndex());
    if (PolicePanelScript::instance) {
        PolicePanelScript::instance->AddCell(arrest);
    }
}

void PoliceManager::GoonReleased(Arrest arrest) {
    // An arrest that is not in the list, such as one released twice, changes neither the count nor
    // the panel.
    if (std::erase(arrests, arrest) == 0) {
        return;
    }
    const int station = arrest->owner->CityIndex();
    // The building stays with the released goon's station while that one still holds somebody or
    // when no arrests remain. Otherwise it moves to the station of the oldest arrest. With arrests
    // in cities 0 and 2, a release in 2 makes it show station 0 with a count of 1.
    const bool othersHoldGoons = ArrestsIn(station).empty() && !arrests.empty();
    ShowStation(othersHoldGoons ? arrests.front()->owner->CityIndex() : station);
    if (PolicePanelScript::instance) {
        PolicePanelScript::instance->RemoveCell(arrest);
    }
}

void PoliceManager::OnArrestedGoonClicked(const GoonScript& goon) {
    for (const Arrest& arrest : arrests) {
        // Compares addresses, so it has to be the very same goon object. A goon without an arrest
        // opens nothing.
        if (arrest->goon.Get() == &goon) {
            HandlePanel(arrest->owner->CityIndex());
        }
    }
}

void PoliceManager::OnBuildingClicked() {
    HandlePanel(shownStation);
}

std::vector<PoliceManager::Arrest> PoliceManager::ArrestsIn(int station) const {
    std::vector<Arrest> held = arrests;
    std::erase_if(
        held, [station](const Arrest& arrest) { return arrest->owner->CityIndex() != station; });
    return held;
}

void PoliceManager::ShowStation(int station) {
    shownStation = station;
    onCountChanged.Raise(static_cast<int>(ArrestsIn(station).size()));
}

Task<> PoliceManager::HandlePanel(int station) {
    if (PolicePanelScript::instance || CreatePanel::LoadingPanel()) {
        co_return;
    }
    // Lives until the coroutine ends, so it covers both the wait and the filling of the cells.
    const CreatePanel::LoadGuard guard;
    co_await CreatePanel::Show("UI_P_I_Police");
    // The list is taken after the wait, so it reflects arrests and releases that happened during
    // loading.
    for (const Arrest& arrest : ArrestsIn(station)) {
        PolicePanelScript::instance->AddCell(arrest);
    }
}

REGISTER_COMPONENT(PoliceManager);

}  // namespace game
