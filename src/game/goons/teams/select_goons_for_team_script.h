#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class GoonScript;
class MemberScript;
class TeamManagementGoonScript;
class TeamScript;

// The panel on which the goons of one team are picked. Nothing is kept until it is confirmed.
class SelectGoonsForTeamScript : public Component {
public:
    using Component::Component;

    void Open(Handle<TeamScript> edited);
    Handle<TeamScript> Team() const { return team; }

    // Takes a goon out if it is in, and puts it in if there is room.
    void Toggle(Handle<GoonScript> goon);
    void Refresh();

private:
    void OnCreated() override;
    void OnDisabled() override;

    bool IsChosen(const Handle<GoonScript>& goon) const;
    void Confirm();

    Handle<TeamScript> team;
    std::vector<Handle<GoonScript>> goons;
    std::vector<Handle<TeamManagementGoonScript>> rows;

    std::vector<Handle<MemberScript>> members = Self().GetComponentsInChildren<MemberScript>();
    ScrollView goonsListContent = Find<ScrollView>("goonsListContent");
    Button editTeamName = Find<Button>("editTeamName");
    Text teamNameText = Find<Text>("editedTeamName");
    Text teamPowerText = Find<Text>("editedTeamPower");
};

}  // namespace game
