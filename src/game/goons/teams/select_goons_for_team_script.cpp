/*
 * Edits a working list of goons for one team. Open copies the team's members into the list, Toggle
 * changes the list and redraws, and Confirm turns it back into ids and hands them to the team. The
 * back button only hides the panel, so the team stays as it was. Open has to run before Refresh,
 * Toggle or Confirm, since they use the team it sets.
 */
#include "game/goons/teams/select_goons_for_team_script.h"

#include <algorithm>

#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/goons/lists/row_pool.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/teams/member_script.h"
#include "game/goons/teams/team_management_goon_script.h"
#include "game/goons/teams/team_manager.h"
#include "game/shell/popups/close_pop_up_button_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {

void SelectGoonsForTeamScript::OnCreated() {
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        members[slot]->Self<Button>().OnClick(this, [this, slot] {
            // Checked at the time of the tap, because the list grows and shrinks after this
            // handler is set. A tap on an empty place does nothing.
            if (slot < goons.size()) {
                Toggle(goons[slot]);
            }
        });
    }
    editTeamName.OnClick(this, [this] {
        AudioController::PlaySound(Sound::DefaultClick);
        FindComponent<ClosePopUpButtonScript>("RenameTeam")->Open();
    });
    Find<Button>("confirmTeamButton").OnClick(this, [this] { Confirm(); });
    Find<Button>("teamBackButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
    });
}

void SelectGoonsForTeamScript::OnDisabled() {
    // Also when the whole team screen was closed, so that it opens on the teams again.
    SetActive(false);
    Find("RenameTeam").SetActive(false);
}

void SelectGoonsForTeamScript::Open(Handle<TeamScript> edited) {
    team = edited;
    goons.clear();
    for (const int goonId : team->Members()) {
        // Ids without a goon are skipped, which closes gaps: with {4, 0, 7, 0, 0} and both goons
        // found, they take the first two places.
        if (const Handle<GoonScript> goon = GoonScript::FindById(goonId)) {
            goons.push_back(goon);
        }
    }
    Refresh();
    SetActive(true);
    goonsListContent.ScrollTo(0);
}

void SelectGoonsForTeamScript::Toggle(Handle<GoonScript> goon) {
    // std::erase returns how many it removed, so one call both tests and takes out. If the goon
    // was not in and the team is full, nothing is added and no sound plays.
    if (std::erase(goons, goon) > 0) {
        AudioController::PlaySound(Sound::RemoveGoon);
    } else if (goons.size() < TeamScript::SIZE) {
        goons.push_back(goon);
        AudioController::PlaySound(Sound::AssignGoon);
    }
    Refresh();
}

void SelectGoonsForTeamScript::Refresh() {
    Self().Set("defends", team->IsDefenseTeam());
    editTeamName.SetActive(!team->IsDefenseTeam());
    teamNameText.SetPlain(team->TeamName());

    float power = 0;
    // Runs over the places rather than the goons, so that places beyond the end of the list are
    // cleared.
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        members[slot]->SetGoon(slot < goons.size() ? goons[slot] : nullptr);
        power += slot < goons.size() ? goons[slot]->Power() : 0;
    }
    teamPowerText.Set(ToText(power));

    FillRows(rows, "TeamManagementGoon", goonsListContent, GoonScript::InstantiatedGoonScripts(),
             [this](auto& row, const auto& goon) { row.Show(goon, IsChosen(goon)); });
}

bool SelectGoonsForTeamScript::IsChosen(const Handle<GoonScript>& goon) const {
    return std::ranges::find(goons, goon) != goons.end();
}

void SelectGoonsForTeamScript::Confirm() {
    AudioController::PlaySound(Sound::DefaultClick);
    // An attack team may be emptied, but the defense team needs at least one goon. The panel stays
    // open with the choice unchanged.
    if (team->IsDefenseTeam() && goons.empty()) {
        CreatePanel::OnlyInfoPopup(InfoPopupType::EmptyDefenseTeamPopUp);
        return;
    }
    if (!team->IsDefenseTeam() && !goons.empty()) {
        TeamManager::OnAttackTeamCreated.Raise(1);
    }

    // Starts as all zeros, so unused places stay empty: goons 4, 7 and 9 give {4, 7, 9, 0, 0}.
    // Toggle's limit keeps the copy within the array.
    TeamScript::MemberIds ids{};
    std::ranges::transform(goons, ids.begin(), [](const auto& goon) { return goon->data.id; });
    team->SetMembers(ids);
    AnalyticsManager::SendGoogleAnalytics("teamSaved", {{"teamId", team->teamID}});
    // SetMembers does not redraw the card.
    team->UpdateTeamUI();
    SetActive(false);
}

REGISTER_COMPONENT(SelectGoonsForTeamScript);

}  // namespace game
