#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class FightTeam;
class GoonScript;
class MemberScript;
class TeamManagementGoonScript;

// The panel on which the goons of one team are picked. Nothing is kept until it is confirmed.
class SelectGoonsForTeamScript : public Component {
public:
    using Component::Component;

    void Open(int teamId);
    FightTeam& Team() const;

    // Takes a goon out if it is in, and puts it in if there is room.
    void Toggle(Handle<GoonScript> goon);
    void Refresh();

private:
    void OnCreated() override;
    void OnDisabled() override;

    bool IsChosen(const Handle<GoonScript>& goon) const;
    void Confirm();

    int teamId = 0;
    std::vector<Handle<GoonScript>> goons;
    std::vector<Handle<TeamManagementGoonScript>> rows;

    std::vector<Handle<MemberScript>> members = Self().GetComponentsInChildren<MemberScript>();
    ScrollView goonsListContent = Find<ScrollView>("goonsListContent");
    Button editTeamName = Find<Button>("editTeamName");
    Text teamNameText = Find<Text>("editedTeamName");
    Text teamPowerText = Find<Text>("editedTeamPower");
};

}  // namespace game
