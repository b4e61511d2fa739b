#pragma once

#include <array>
#include <string>

#include "game/prelude.h"

namespace game {

// One fight team, and its card on the team screen.
class TeamScript : public Component {
public:
    static constexpr int SIZE = 5;
    static constexpr int DEFENSE_TEAM_ID = 0;

    // Goon definition ids; 0 is an empty slot.
    using MemberIds = std::array<int, SIZE>;

    using Component::Component;

    // An empty name leaves the default one.
    void LoadData(const std::string& savedName, const MemberIds& savedMembers);

    // Typed by the player, so show it with SetPlain.
    const std::string& TeamName() const { return teamName; }
    void SetTeamName(std::string name);

    const MemberIds& Members() const { return members; }
    void SetMembers(const MemberIds& ids);
    bool Contains(int goonId) const;

    bool IsDefenseTeam() const { return teamID == DEFENSE_TEAM_ID; }
    float TeamPower() const;

    void UpdateTeamUI() const;

    const int teamID = Property<int>("teamID");

private:
    void OnEnabled() override;

    std::string teamName = Property<std::string>("defaultName");
    MemberIds members{};

    Text teamNameText = Find<Text>("teamNameText");
    Text teamPowerText = Find<Text>("teamPowerText");
};

}  // namespace game
