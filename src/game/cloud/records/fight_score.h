#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/cloud/records/record_json.h"

namespace game {

// How a fight ended for the player.
enum class FightResult { Victory, Defeat, Draw };

// The head-to-head record of two players or two clubs, counted for the one named first.
struct FightScore {
    int won = 0;
    int drew = 0;
    int lost = 0;
};

// The key "<first>-vs-<second>" that both sides of a pair share.
struct FightScoreKey {
    // Names first the id that comes first in a dictionary.
    static FightScoreKey OfPlayers(std::string_view playerId, std::string_view opponentId);
    // Names the larger id first.
    static FightScoreKey OfClubs(std::int64_t playerClubId, std::int64_t opponentClubId);

    // "won", "lost" or "drew": the counter that the player's result raises.
    std::string_view Counter(FightResult result) const;

    std::string key;
    bool playerIsFirst = false;
};

void MapFields(FieldMapper& map, FightScore& score);

}  // namespace game
