/*
 * Fills a row of the goon picker with what a goon would bring to the selected building, and
 * carries out the taps on it. SetGoonScript passes the goon to the base row, which stores it, and
 * then adds the building's figures. The base row's click handling calls Assign or Recall only once
 * it has a goon. Assigning closes the picker, while recalling leaves it open and refreshes it.
 */
#include "game/city/panel/single_goon_panel_script.h"

#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/events/prd_settings.h"
#include "game/city/panel/goons_panel_script.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/goons/lists/stuff_list_script.h"
#include "game/goons/model/goon_script.h"

namespace game {

// A null goon makes a vacancy row, and then no building is needed. With a goon, a building must be
// selected, since its business type decides all three figures.
void SingleGoonPanelScript::SetGoonScript(Handle<GoonScript> goon) {
    ShowGoon(goon);
    if (!goon) {
        // ShowGoon writes no name for a vacancy, so it is set here.
        Self().Set("name", Strings::AssignAGoon());
        return;
    }
    const auto building = BuildingManager::instance->getSelectedBuilding();
    const BusinessType business = building->buildingData.businessType;
    const Luck<int> luck =
        PRDSettings::Get().GetNominalChanceLevelForDisplay(business, goon->data.type);
    // The modifier is a fraction: 0.25 goes in as 25 and gets the percent sign.
    Self().Set("bonus", KMBHelper::Create(goon->GetCashModifier(business) * 100, false) + "%");
    Self().Set("goodEvents", fmt::format("+ {}%", luck.positive));
    Self().Set("badEvents", fmt::format("+ {}%", luck.negative));
}

void SingleGoonPanelScript::Assign() {
    BuildingManager::instance->getSelectedBuilding()->SetGoon(goonScript, false);
    AudioController::PlaySound(Sound::AssignGoon);
    GoonsPanelScript::instance->SetActive(false);
}

void SingleGoonPanelScript::Recall() {
    AudioController::PlaySound(Sound::RemoveGoon);
    goonScript->RecallFromWorkplaceAndUpdateHolders();
    GoonsPanelScript::instance->UpdateHolders();
}

// Replaces the base behaviour, where a tap on the card counts as a tap on the row. It does nothing
// for a vacancy or until the tutorial is finished.
void SingleGoonPanelScript::OnClickOpenGoonPanel() {
    if (!goonScript || !PlayerProfileManager::instance->TutorialFinished()) {
        return;
    }
    GoonsPanelScript::instance->SetActive(false);
    ReferenceManager::instance->GoonsButton().Click();
    StuffListScript::instance->JumpTo(goonScript);
}

REGISTER_COMPONENT(SingleGoonPanelScript);

}  // namespace game
