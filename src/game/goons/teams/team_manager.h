#pragma once

#include <vector>

#include "game/goons/teams/team_script.h"
#include "game/prelude.h"

namespace services {
class Snapshot;
}

namespace game {

struct DefenseTeam;

// The player's fight teams, and the screen that shows them.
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

    Handle<TeamScript> DefenseTeam() const { return teams.front(); }

    // The ids of the teams that a goon is in, lowest first.
    std::vector<int> TeamsOf(int goonId) const;

    // Shows the screen over whatever is open.
    void Open() const { SetActive(true); }

    // By id: the defense team, then the attack teams. Each is also the button of its card.
    const std::vector<Handle<TeamScript>> teams = Self().GetComponentsInChildren<TeamScript>();

private:
    void OnCreated() override;
};

}  // namespace game
