#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class FightTeam;

// A fight team's card on the team screen: its name, its power and its five places.
class TeamCard : public Component {
public:
    using Component::Component;

    FightTeam& Team() const;
    void Show() const;

    const int teamID = Property<int>("teamID");

private:
    void OnEnabled() override;

    Text teamNameText = Find<Text>("teamNameText");
    Text teamPowerText = Find<Text>("teamPowerText");
};

// The team screen: a card for each team, each of which opens the panel that picks its goons.
class TeamsMenu : public Component {
public:
    using Component::Component;

    void ShowTeams() const;

private:
    void OnCreated() override;

    std::vector<Handle<TeamCard>> cards = Self().GetComponentsInChildren<TeamCard>();
};

}  // namespace game
