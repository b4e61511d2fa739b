/*
 * Draws the team screen from the teams kept by TeamManager. Each card holds only an id and looks
 * its team up when needed, and a tap passes that id to the selection panel.
 */
#include "game/goons/teams/teams_menu.h"

#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/teams/member_script.h"
#include "game/goons/teams/select_goons_for_team_script.h"
#include "game/goons/teams/team_manager.h"
#include "game/shell/scene_names.h"

namespace game {

FightTeam& TeamCard::Team() const {
    // The id serves as the index, so the teams must be kept in id order, and TeamManager::instance
    // must be set before a card is enabled.
    return TeamManager::instance->teams.at(teamID);
}

void TeamCard::OnEnabled() {
    AnalyticsManager::SendGoogleAnalytics("fightTeamsOpened");
    Show();
}

void TeamCard::Show() const {
    const FightTeam& team = Team();
    teamNameText.SetPlain(team.TeamName());
    teamPowerText.Set("<sprite=9>   " + ToText(team.TeamPower()));
    // Places pair with the team's members in order, so a card must not have more places than a
    // team has members.
    for (int slot = 0; const auto& member : Self().GetComponentsInChildren<MemberScript>()) {
        member->SetGoon(GoonScript::FindById(team.Members()[slot++]));
    }
}

void TeamsMenu::OnCreated() {
    const auto panel = FindComponent<SelectGoonsForTeamScript>("SelectGoonsForTeam");
    for (const Handle<TeamCard>& card : cards) {
        card->Self<Button>().OnClick(this, [panel, card] {
            AudioController::PlaySound(Sound::DefaultClick);
            panel->Open(card->teamID);
        });
    }
    Find<Button>("teamsCloseButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
    });

    // It lies over whichever tab opened it, and gives way to any.
    for (const Object& tab : RequireNear(Self(), "BottomBar").Children()) {
        Button(tab).OnClick(this, [this] { SetActive(false); });
    }
}

// A card draws itself only when enabled, so a change made while the screen is open needs this call
// to appear.
void TeamsMenu::ShowTeams() const {
    for (const Handle<TeamCard>& card : cards) {
        card->Show();
    }
}

REGISTER_COMPONENT(TeamCard);
REGISTER_COMPONENT(TeamsMenu);

}  // namespace game
