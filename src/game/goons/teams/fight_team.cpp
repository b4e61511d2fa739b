/*
 * Holds a team's name and member ids in memory and passes each change on to the saves, while
 * LoadData fills them without saving or raising events. Members are plain ids, so goons are looked
 * up when power is needed.
 */
#include "game/goons/teams/fight_team.h"

#include <algorithm>

#include "game/cloud/gateway/collection_saves.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/teams/team_manager.h"

namespace game {

void FightTeam::LoadData(const std::string& savedName, const MemberIds& savedMembers) {
    if (!savedName.empty()) {
        teamName = savedName;
    }
    members = savedMembers;
}

void FightTeam::SetTeamName(std::string name) {
    teamName = std::move(name);
    RealtimeSaveManager::SaveTeamName(teamName, teamID);
}

void FightTeam::SetMembers(const MemberIds& ids) {
    members = ids;
    if (IsDefenseTeam()) {
        PlayerProfileManager::instance->SetDefenseTeam(teamName, members);
    }
    RealtimeSaveManager::SaveTeamMembers({members.begin(), members.end()}, teamID);
    // Raised after the profile and the save calls, so listeners already find the new members here.
    if (IsDefenseTeam()) {
        TeamManager::OnDefenseTeamChanged.Raise();
    }
    TeamManager::OnTeamSaved.Raise();
}

bool FightTeam::Contains(int goonId) const {
    // An id of 0 would match an empty place.
    return std::ranges::find(members, goonId) != members.end();
}

float FightTeam::TeamPower() const {
    float power = 0;
    for (const int goonId : members) {
        const Handle<GoonScript> goon = GoonScript::FindById(goonId);
        // Empty places and ids without a goon add nothing.
        power += goon ? goon->Power() : 0;
    }
    return power;
}

}  // namespace game
