/*
 * Leads the player to where a mission is done, by one switch over the mission's type. Most cases
 * frame a chain of buttons listed in the order they are tapped. The building missions move the
 * camera to a building first and then frame the buy or upgrade button of its panel. Only those
 * missions use the caller's building.
 */
#include "game/progression/missions/take_me_there.h"

#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/buildings/cost_and_productivity_calc.h"
#include "game/city/camera/camera_script.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/utilities/in_game_highlight.h"

namespace game {
namespace {

// Where the cash in the wallet buys the most levels; empty if it buys none.
Handle<Building> BestBuildingToUpgrade() {
    Handle<Building> best;
    int mostLevels = 0;
    for (const auto& building : BuildingManager::instance->boughtBuildingsSortedByPrice) {
        // The strict comparison starts from 0, so a building with no affordable level never wins
        // and a tie keeps the earlier one. With levels of 0, 3 and 3, the second building is
        // returned.
        if (const int levels = CostAndProductivityCalc::GetMaxUpgrades(*building);
            levels > mostLevels) {
            best = building;
            mostLevels = levels;
        }
    }
    return best;
}

// A building that is shut down answers with a popup instead of its panel.
void LeadToPurchase(Handle<Building> building) {
    CameraScript::instance->SetCurrentActiveCityWithBuilding(building);
    const auto& panel = *SelectedBuildingPanelScript::instance;
    // Without a selected building there is no panel button to frame, so the camera move is all
    // that happens.
    if (panel.selectedBuilding) {
        InGameHighlight::Create({building->IsBought() ? panel.upgradeButton : panel.buyButton});
    }
}

}  // namespace

void TakeMeThere(MissionType type, Handle<Building> building) {
    const auto& scene = *ReferenceManager::instance;
    using enum MissionType;
    switch (type) {
        case SpendTorches:
            return InGameHighlight::Create(
                {scene.GoonsButton(), scene.GoonsCategory(), scene.UpgradeGoonButton()});
        case PVP:
            return InGameHighlight::Create({scene.FightButton(), scene.PvpFightButton()});
        case PVE:
            return InGameHighlight::Create({scene.FightButton(), scene.PveFightButton()});
        case EarnTorches:
            return InGameHighlight::Create({scene.FightButton(), scene.EarnTorchesButton()});
        case Cash:
            return InGameHighlight::Create({scene.CollectAllCashButton()});
        case Safe:
            // The shop opens on its store, so the way to the safes passes the hideout's tab.
            return InGameHighlight::Create(
                {scene.ShopButton(), scene.SafesButton(), scene.SafesCategory()});
        case BuildingUpgrade:
        case BuyBuilding:
            return LeadToPurchase(building);
        case TotalBuildingLevel:
            if (const auto best = BestBuildingToUpgrade()) {
                return LeadToPurchase(best);
            }
            // Reached when the cash buys no level anywhere. The player is led to collect cash
            // first, just as for a Cash mission.
            return InGameHighlight::Create({scene.CollectAllCashButton()});
        case WinStadium:
            return CameraScript::instance->SetCurrentActiveCityWithBuilding(
                Building::FindByBuildingID(Building::STADIUM_BUILDING_ID));
    }
}

}  // namespace game
