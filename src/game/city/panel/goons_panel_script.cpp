/*
 * Fills the goon picker for the selected building. Opening it runs OnEnabled, which refills the
 * rows through UpdateHolders; calling that again refreshes a picker that is already open.
 */
#include "game/city/panel/goons_panel_script.h"

#include "engine/text/text_tools.h"
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/panel/single_goon_panel_script.h"
#include "game/core/audio/audio_controller.h"
#include "game/goons/lists/row_pool.h"
#include "game/goons/model/goon_script.h"

namespace game {

void GoonsPanelScript::OnCreated() {
    Find<Button>("assignAGoonCloseButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
    });
}

void GoonsPanelScript::OnEnabled() {
    UpdateHolders();
    // Back to the top once the rows are in, as the picker may have been left scrolled down.
    gridTransform.ScrollTo(0);
}

void GoonsPanelScript::UpdateHolders() {
    if (!IsActive()) {
        return;
    }
    // An open picker needs a selected building; SelectedBuildingPanelScript closes the picker when
    // it drops its selection.
    const auto building = BuildingManager::instance->getSelectedBuilding();
    Find<Text>("buildingNameText").Set(ToUpper(building->ScreenName()));
    // With nobody assigned, the top row is handed a null goon.
    FindComponent<SingleGoonPanelScript>("topAssignedGoon")->SetGoonScript(building->assignedGoon);

    const auto goons = GoonScript::GetUnlockedGoonsSortedByEmployedThenTypeThenRarityThenArrested(
        building->buildingData.businessType);
    Find("noGoonsPanel").SetActive(goons.empty());
    FillRows(singleGoonPanelScriptsHolders, "SingleGoonPanel", gridTransform, goons,
             std::mem_fn(&SingleGoonPanelScript::SetGoonScript));
}

REGISTER_COMPONENT(GoonsPanelScript);

}  // namespace game
