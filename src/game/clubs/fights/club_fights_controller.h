#pragma once

#include <optional>

#include "game/clubs/fights/club_fight.h"
#include "game/clubs/fights/club_fight_rules.h"

namespace game {

// Holds the fight of the player's club and what the screens show of the two sides. All of it is
// dropped when the player changes clubs.
class ClubFightsController : public Component {
public:
    enum class LoadOutcome { Ready, TooFewMembers, NotPaired, Failed };

    static inline Handle<ClubFightsController> instance;

    using Component::Component;

    // Keeps the fight that it has, unless the club has been paired anew.
    Task<LoadOutcome> LoadClubFight();

    // Null unless a load has ended Ready.
    const ClubFight* Fight() const { return fight.get(); }
    const ClubFirebasePart& OwnClub() const;
    const ClubFirebasePart& OpponentsClub() const { return opponentsClub; }
    int YourMemberCount() const { return yourMemberCount; }
    int OpponentMemberCount() const { return std::ssize(opponentClubMembers); }
    const std::vector<User>& AllYourPlayers() const { return allYourPlayers; }

    ClubFightRules::SideColors Colors() const;
    // The colour of whoever holds the stand.
    Color GetColor(const ClubFightNode& stand) const;

    // Three opponents, the strongest first; none when nobody can be fought. Fails when a read does.
    Task<std::vector<User>> MatchedPlayers();

    // Pays the points of a won fight, and books them on the selected stand.
    void BookVictory(int amount);

    // The place of the stand that the next win counts for.
    std::optional<int> selectedNode;

    // The fight has moved on, or has been dropped.
    Event<> OnChanged;
    Event<int> OnVictoryBooked;

private:
    void OnCreated() override;

    void FollowClubId();
    void DropFight();
    Task<> LoadFight(std::string fightId, std::vector<ClubMember> yourMembers);

    std::int64_t clubId = 0;
    std::unique_ptr<ClubFight> fight;
    ClubFirebasePart opponentsClub;
    int yourMemberCount = 0;
    std::vector<User> allYourPlayers;
    std::vector<ClubMember> opponentClubMembers;
    std::vector<User> allOpponentPlayers;  // Those with a defense team; read on the first search.
    Task<> fightLoad;
};

}  // namespace game
