#pragma once

#include <array>
#include <vector>

#include "game/goons/teams/fight_team.h"
#include "game/prelude.h"

namespace services {
class Snapshot;
}

namespace game {

struct DefenseTeam;

// The player's fight teams. It stands outside the team screen, which is made only after the load.
class TeamManager : public Component {
public:
    static inline Handle<TeamManager> instance;

    // With 1, when an attack team with at least one goon is confirmed.
    static inline Event<int> OnAttackTeamCreated;
    static inline Event<> OnDefenseTeamChanged;
    static inline Event<> OnTeamSaved;

    using Component::Component;

    // From the saved game's "teams", which need not exist, and the public profile's record.
    void LoadData(const services::Snapshot& savedTeams, const game::DefenseTeam& defenseRecord);

    FightTeam& DefenseTeam() { return teams.front(); }
    const FightTeam& DefenseTeam() const { return teams.front(); }

    // The ids of the teams that a goon is in, lowest first.
    std::vector<int> TeamsOf(int goonId) const;

    // Shows the team screen over whatever is open.
    void Open() const;

    // By id: the defense team, then the attack teams.
    std::array<FightTeam, 4> teams{{
        {0, "DEFENSE TEAM"},
        {1, "ATTACK TEAM 1"},
        {2, "ATTACK TEAM 2"},
        {3, "ATTACK TEAM 3"},
    }};
};

}  // namespace game
