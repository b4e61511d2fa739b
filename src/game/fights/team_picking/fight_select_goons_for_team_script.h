#pragma once

#include "game/fights/director/line_up.h"
#include "game/prelude.h"

namespace game {

class TeamScript;

// The panel on which the player picks the attackers, goon by goon or as a saved team. Every change
// goes straight to the director.
class FightSelectGoonsForTeamScript : public Component {
public:
    using Component::Component;

    // Fills both tabs for a new fight.
    void ShowFirstAttackTeam();

private:
    void OnCreated() override;
    void OnDisabled() override;

    void ShowTab(bool teams) const;
    void AddGoonRow(Handle<GoonScript> goon);
    void AddTeamRow(Handle<TeamScript> team);

    void SetTeam(const TeamScript& team);
    void ToggleGoon(Handle<GoonScript> goon);
    bool AddGoonToList(Handle<GoonScript> goon);
    void ClearSelection();
    void UpdateMembers() const;

    LineUp goons;

    ScrollView goonsTab = Find<ScrollView>("goonsTab");
    ScrollView teamsTab = Find<ScrollView>("teamsTab");
    Button goonsTabButton = Find<Button>("goonsTabButton");
    Button teamsTabButton = Find<Button>("teamsTabButton");
};

}  // namespace game
