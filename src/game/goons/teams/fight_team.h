#pragma once

#include <array>
#include <string>

namespace game {

// One of the player's fight teams: a name and five places. The first defends, and is also kept in
// the public profile.
class FightTeam {
public:
    static constexpr int SIZE = 5;
    static constexpr int DEFENSE_TEAM_ID = 0;

    // Goon definition ids; 0 is an empty place.
    using MemberIds = std::array<int, SIZE>;

    FightTeam(int id, std::string defaultName) : teamID(id), teamName(std::move(defaultName)) {}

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

    const int teamID;

private:
    std::string teamName;
    MemberIds members{};
};

}  // namespace game
