#pragma once

#include "game/cloud/records/club_records.h"
#include "game/clubs/fights/club_fight_node.h"
#include "game/prelude.h"
#include "services/database/snapshot.h"

namespace game {

// A 48-hour fight over a stadium, from the side of the player's club. It follows the shared record
// for as long as it lives. No server referees: the members' games write the stands and the result.
class ClubFight : public Lifetime {
public:
    // Throws when the record is not a whole fight.
    ClubFight(const services::Snapshot& record, std::int64_t yourClubId);

    const std::string& Id() const { return id; }
    bool YourClubIsClub1() const { return yourSide == NodeOwner::Club1; }
    std::int64_t OpponentClubId() const { return opponentClubId; }

    // By place, whichever side the player is on.
    const std::vector<ClubFightNode>& Nodes() const { return nodes; }
    int GetPlayerContribution(const std::string& playerId) const;

    std::int64_t MillisecondsLeft() const;
    ClubFightResult Result() const { return result; }
    bool IsDecided() const { return result != ClubFightResult::Ongoing; }
    bool YourClubWon() const { return result == YourVictory(); }

    // Credits the player with a win on that stand. Once the fight is over no stand moves.
    void IncreasePossession(int place, int amount);

    Event<> OnChanged;

private:
    void Read(const services::Snapshot& record);
    void Tick();

    int StoredIndex(int place) const;
    ClubFightResult YourVictory() const { return static_cast<ClubFightResult>(yourSide); }

    std::string id;
    std::int64_t yourClubId;
    NodeOwner yourSide;
    std::int64_t opponentClubId;
    std::int64_t startTimestamp;

    std::vector<ClubFightNode> nodes;
    services::Snapshot contributions;
    ClubFightResult result = ClubFightResult::Ongoing;
    bool fightEnded = false;  // This game has written a result.
};

}  // namespace game
