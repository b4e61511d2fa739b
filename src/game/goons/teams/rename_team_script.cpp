/*
 * Takes a typed name from the popup, turns it down if a team already has it, and otherwise stores
 * it on the team being edited in the surrounding panel. Disabling the popup clears the input and
 * the warning, so it opens blank.
 */
#include <algorithm>

#include "game/goons/teams/select_goons_for_team_script.h"
#include "game/goons/teams/team_manager.h"
#include "game/shell/popups/close_pop_up_button_script.h"

namespace game {

// The popup that renames the attack team on the team panel.
class RenameTeamScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnClick();

    InputField inputField = Find<InputField>("teamNameInput");
    Object nameTakenText = Find("nameTakenText");
};

void RenameTeamScript::OnCreated() {
    Find<Button>("renameTeamButton").OnClick(this, [this] { OnClick(); });
}

void RenameTeamScript::OnDisabled() {
    inputField.SetText("");
    nameTakenText.SetActive(false);
}

void RenameTeamScript::OnClick() {
    const auto panel = Self().GetComponentInParent<SelectGoonsForTeamScript>();
    const std::string name = inputField.GetText();
    // The defense team keeps its name; such a click ends without a message.
    if (name.empty() || panel->Team()->IsDefenseTeam()) {
        return;
    }
    // The match is exact, so case matters, and the edited team is searched too: its present name
    // counts as taken.
    const auto hasName = [&](const auto& team) { return team->TeamName() == name; };
    if (std::ranges::any_of(TeamManager::instance->teams, hasName)) {
        nameTakenText.SetActive(true);
        return;
    }

    panel->Team()->SetTeamName(name);
    // SetTeamName stores and saves but draws nothing, so the card and the panel are each redrawn
    // here.
    panel->Team()->UpdateTeamUI();
    panel->Refresh();
    Self().RequireComponent<ClosePopUpButtonScript>()->Close();
}

REGISTER_COMPONENT(RenameTeamScript);

}  // namespace game
