/*
 * Reads the stored score of a pair of players or of clubs and writes it on the label. Both
 * LoadData overloads first cancel the previous load and hide the label, and only a load that finds
 * a score shows it again.
 */
#include "game/fights/scores/won_drew_lost_loader.h"

#include "game/cloud/gateway/paths.h"

namespace game {

REGISTER_COMPONENT(WonDrewLostLoader);

void WonDrewLostLoader::LoadData(const std::string& opponentFirebaseId) {
    Clear();
    if (!opponentFirebaseId.empty()) {
        loading =
            Load(RealtimeSaveManager::fightScoresPath,
                 FightScoreKey::OfPlayers(RealtimeSaveManager::PLAYER_ID, opponentFirebaseId));
    }
}

void WonDrewLostLoader::LoadData(std::int64_t playerClubId, std::int64_t opponentClubId) {
    Clear();
    // An id of 0 or a club against itself has no score to look up, so the label stays hidden.
    if (playerClubId != 0 && opponentClubId != 0 && playerClubId != opponentClubId) {
        loading = Load(RealtimeSaveManager::clubFightScoresPath,
                       FightScoreKey::OfClubs(playerClubId, opponentClubId));
    }
}

// An answer still on its way is about whoever was shown before.
void WonDrewLostLoader::Clear() {
    loading.Cancel();
    SetActive(false);
}

Task<> WonDrewLostLoader::Load(DatabasePath scores, FightScoreKey pair) {
    const auto read = (scores / pair.key).Read();
    co_await read.Settled();
    if (read.Failed() || !read.Result().Exists()) {
        co_return;
    }
    auto score = FromJson<FightScore>(read.Result().RawJson());
    // A pair has one score, kept from the side of whoever is first in the key. If that says 5 won
    // and 2 lost, the second side sees 2 won and 5 lost; draws are the same for both.
    if (!pair.playerIsFirst) {
        std::swap(score.won, score.lost);
    }
    Self<Text>().Set(
        fmt::format("<color=green>{}</color>/<color=red>{}</color>/<color=orange>{}</color>",
                    score.won, score.lost, score.drew));
    SetActive(true);
}

}  // namespace game
