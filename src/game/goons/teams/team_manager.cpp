/*
 * Loads the saved teams into their cards and connects the team screen's buttons. A tap on a card
 * opens the selection panel for that team, while the close button and the bottom tabs hide the
 * screen. The defense team can come from the public profile's record, and the other teams come
 * from the saved game.
 */
#include "game/goons/teams/team_manager.h"

#include "game/cloud/records/user.h"
#include "game/core/audio/audio_controller.h"
#include "game/goons/teams/select_goons_for_team_script.h"
#include "game/shell/scene_names.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

// Copies ids up to the first 0 or the end of the shorter array, and leaves the rest at 0: a record
// of 4, 7, 0, 9 gives {4, 7, 0, 0, 0}.
TeamScript::MemberIds DefendersOf(const DefenseTeam& record) {
    TeamScript::MemberIds ids{};
    for (std::size_t slot = 0; slot < std::min(ids.size(), record.defenseTeam.size()); ++slot) {
        ids[slot] = record.defenseTeam[slot].goonId;
        if (ids[slot] == 0) {
            break;
        }
    }
    return ids;
}

// Reads all five places by index and does not stop at 0, so a gap between members is kept.
TeamScript::MemberIds MembersOf(const services::Snapshot& savedTeam) {
    TeamScript::MemberIds ids{};
    for (int slot = 0; slot < TeamScript::SIZE; ++slot) {
        ids[slot] = savedTeam.Child("members").Child(slot).Int();
    }
    return ids;
}

}  // namespace

void TeamManager::OnCreated() {
    const auto panel = FindComponent<SelectGoonsForTeamScript>("SelectGoonsForTeam");
    for (const Handle<TeamScript>& team : teams) {
        team->Self<Button>().OnClick(this, [panel, team] {
            AudioController::PlaySound(Sound::DefaultClick);
            panel->Open(team);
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

void TeamManager::LoadData(const services::Snapshot& savedTeams,
                           const game::DefenseTeam& defenseRecord) {
    for (const Handle<TeamScript>& team : teams) {
        // A record with entries takes precedence for the defense team. If it has none, that team
        // is read from the saved game like the others.
        if (team->IsDefenseTeam() && !defenseRecord.defenseTeam.empty()) {
            team->LoadData(defenseRecord.teamName, DefendersOf(defenseRecord));
        } else {
            const services::Snapshot saved = savedTeams.Child(team->teamID);
            team->LoadData(saved.Child("teamName").Text(), MembersOf(saved));
        }
    }
}

std::vector<int> TeamManager::TeamsOf(int goonId) const {
    std::vector<int> ids;
    for (const Handle<TeamScript>& team : teams) {
        // The ids come out in the order of the teams list.
        if (team->Contains(goonId)) {
            ids.push_back(team->teamID);
        }
    }
    return ids;
}

REGISTER_COMPONENT(TeamManager);

}  // namespace game
