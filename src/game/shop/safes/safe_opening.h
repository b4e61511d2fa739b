#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/shop/safes/safe_data.h"

// What comes out when goon and item safes are opened.
namespace game {

// The prizes that are not left to chance, so that every new player starts with a workable crew.
struct ScriptedPrizes {
    static const ScriptedPrizes& Get();

    std::vector<std::optional<Prize>> tutorialSafeRewards;
    std::vector<Prize> first10SafesRewards;
};

struct PlayerProgress {
    int missionLevel = 0;
    int missionSublevel = 0;
    int goonsOwned = 0;
};

// The prizes that an opening of `amount` safes begins with; usually none.
std::vector<Prize> FixedPrizes(const ScriptedPrizes& script, PlayerProgress player, int amount);

// One pair for each safe, the fixed prizes first. The first pair is the main prize: it always comes
// with torches, and when several safes are opened it is drawn from `tenthSafeData`.
std::vector<PrizePair> DrawOpening(const SafeData& singleSafeData, const SafeData& tenthSafeData,
                                   int amount, const std::vector<Prize>& fixed,
                                   engine::Random& random);

struct WonPrize {
    Prize prize;
    int cards = 0;  // How often it came out.
    bool isNew = false;
};

// An opening as the reward screens tell it.
struct Winnings {
    WonPrize main;
    int mainTorches = 0;

    bool openingTen = false;       // More than one safe was opened.
    std::vector<WonPrize> others;  // Each once, the best first.
    int otherTorches = 0;
};

// Every torch that comes with the prizes.
int TorchesOf(const std::vector<PrizePair>& drawn);

// Hands each prize to `grant`, which says whether it was new to the player; each is handed over
// also when the news of another throws.
Winnings GrantPrizes(const std::vector<PrizePair>& drawn,
                     const std::function<bool(const Prize&)>& grant);

}  // namespace game
