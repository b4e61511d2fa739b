/*
 * Keeps one team's name and members and draws them on its card. Setters save their change but do
 * not redraw, so callers follow them with UpdateTeamUI; enabling the card redraws it too. LoadData
 * neither saves nor draws.
 */
#include "game/goons/teams/team_script.h"
#include "game/core/telemetry/analytics_manager.h"

#include <algorithm>

#include "game/cloud/gateway/collection_saves.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/teams/member_script.h"
#include "game/goons/teams/team_manager.h"

namespace game {

void TeamScript::OnEnabled() {
    AnalyticsManager::SendGoogleAnalytics("fightTeamsOpened");
    UpdateTeamUI();
}

void TeamScript::LoadData(const std::string& savedName, const MemberIds& savedMembers) {
    // The name already held came from the defaultName property, and an empty saved name must not
    // wipe it.
    if (!savedName.empty()) {
        teamName = savedName;
    }
    members = savedMembers;
}

void TeamScript::SetTeamName(std::string name) {
    teamName = std::move(name);
    RealtimeSaveManager::SaveTeamName(teamName, teamID);
}

void TeamScript::SetMembers(const MemberIds& ids) {
    members = ids;
    if (IsDefenseTeam()) {
        PlayerProfileManager::instance->SetDefenseTeam(teamName, members);
    }
    RealtimeSaveManager::SaveTeamMembers({members.begin(), members.end()}, teamID);
    // Tested a second time so that listeners hear of the change only after the save call, when
    // members is already up to date.
    if (IsDefenseTeam()) {
        TeamManager::OnDefenseTeamChanged.Raise();
    }
    TeamManager::OnTeamSaved.Raise();
}

bool TeamScript::Contains(int goonId) const {
    // Asking for 0 finds empty slots.
    return std::ranges::find(members, goonId) != members.end();
}

float TeamScript::TeamPower() const {
    float power = 0;
    for (const int goonId : members) {
        const Handle<GoonScript> goon = GoonScript::FindById(goonId);
        // Empty slots and ids with no goon count as 0.
        power += goon ? goon->Power() : 0;
    }
    return power;
}

void TeamScript::UpdateTeamUI() const {
    teamNameText.SetPlain(teamName);
    teamPowerText.Set("<sprite=9>   " + ToText(TeamPower()));
    // Slots pair with the child widgets in order. The index is not checked, so a card may hold at
    // most SIZE of them.
    for (int slot = 0; const auto& member : Self().GetComponentsInChildren<MemberScript>()) {
        member->SetGoon(GoonScript::FindById(members[slot++]));
    }
}

REGISTER_COMPONENT(TeamScript);

}  // namespace game
