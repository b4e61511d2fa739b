/*
 * Shows one candidate goon with its power and a chosen mark, and passes taps to the surrounding
 * panel, which decides whether the goon goes in or out.
 */
#include "game/goons/teams/team_management_goon_script.h"

#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/teams/select_goons_for_team_script.h"

namespace game {

void TeamManagementGoonScript::OnCreated() {
    Self<Button>().OnClick(this, [this] {
        // The goon is read from the icon at each tap, so the row toggles whichever goon it shows
        // then.
        Self().GetComponentInParent<SelectGoonsForTeamScript>()->Toggle(goonIconController->Goon());
    });
}

void TeamManagementGoonScript::Show(Handle<GoonScript> goon, bool contains) const {
    // The goon must not be null, as its id is read at once.
    Self().SetName(fmt::format("candidate{}", goon->data.id));
    Self().Set("chosen", contains);
    Self().Set("power", std::to_string(goon->Power()));
    goonIconController->LoadAsAssignGoonPanelIcon(goon);
}

REGISTER_COMPONENT(TeamManagementGoonScript);

}  // namespace game
