#include "game/goons/teams/team_manager.h"

#include "game/cloud/records/user.h"
#include "game/shell/scene_names.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

FightTeam::MemberIds DefendersOf(const DefenseTeam& record) {
    FightTeam::MemberIds ids{};
    for (std::size_t slot = 0; slot < std::min(ids.size(), record.defenseTeam.size()); ++slot) {
        ids[slot] = record.defenseTeam[slot].goonId;
        if (ids[slot] == 0) {
            break;
        }
    }
    return ids;
}

FightTeam::MemberIds MembersOf(const services::Snapshot& savedTeam) {
    FightTeam::MemberIds ids{};
    for (int slot = 0; slot < FightTeam::SIZE; ++slot) {
        ids[slot] = savedTeam.Child("members").Child(slot).Int();
    }
    return ids;
}

}  // namespace

void TeamManager::LoadData(const services::Snapshot& savedTeams,
                           const game::DefenseTeam& defenseRecord) {
    for (FightTeam& team : teams) {
        if (team.IsDefenseTeam() && !defenseRecord.defenseTeam.empty()) {
            team.LoadData(defenseRecord.teamName, DefendersOf(defenseRecord));
        } else {
            const services::Snapshot saved = savedTeams.Child(team.teamID);
            team.LoadData(saved.Child("teamName").Text(), MembersOf(saved));
        }
    }
}

std::vector<int> TeamManager::TeamsOf(int goonId) const {
    std::vector<int> ids;
    for (const FightTeam& team : teams) {
        if (team.Contains(goonId)) {
            ids.push_back(team.teamID);
        }
    }
    return ids;
}

void TeamManager::Open() const {
    RequireNear(Self(), "TeamsMenu").SetActive(true);
}

REGISTER_COMPONENT(TeamManager);

}  // namespace game
