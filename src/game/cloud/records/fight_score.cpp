#include "game/cloud/records/fight_score.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace game {
namespace {

std::string LowerCase(std::string_view id) {
    std::string lower(id);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Digits before letters, letters without regard to case, and then lower case first. It is spelled
// out because two devices must agree on it, whatever their locales.
bool SortsBefore(std::string_view a, std::string_view b) {
    const std::string lowerA = LowerCase(a);
    const std::string lowerB = LowerCase(b);
    return lowerA == lowerB ? a > b : lowerA < lowerB;
}

template <class Id>
FightScoreKey MakeKey(Id player, Id opponent, bool playerIsFirst) {
    if (!playerIsFirst) {
        std::swap(player, opponent);
    }
    return {fmt::format("{}-vs-{}", player, opponent), playerIsFirst};
}

}  // namespace

FightScoreKey FightScoreKey::OfPlayers(std::string_view playerId, std::string_view opponentId) {
    return MakeKey(playerId, opponentId, SortsBefore(playerId, opponentId));
}

FightScoreKey FightScoreKey::OfClubs(std::int64_t playerClubId, std::int64_t opponentClubId) {
    return MakeKey(playerClubId, opponentClubId, playerClubId > opponentClubId);
}

std::string_view FightScoreKey::Counter(FightResult result) const {
    if (result == FightResult::Draw) {
        return "drew";
    }
    return (result == FightResult::Victory) == playerIsFirst ? "won" : "lost";
}

void MapFields(FieldMapper& map, FightScore& score) {
    map("won", score.won);
    map("drew", score.drew);
    map("lost", score.lost);
}

}  // namespace game
