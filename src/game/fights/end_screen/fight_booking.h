#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/cloud/records/fight_score.h"
#include "game/cloud/records/notifications.h"
#include "game/cloud/records/user.h"
#include "game/fights/battle/hex_helper.h"

namespace game {

// What a fight changed, for the end screen to show.
struct FightReport {
    FightResult result = FightResult::Draw;
    std::array<int, TEAM_SIZE> oldLevels{};  // Of the attackers, before their XP.
    std::optional<double> torches;
    std::optional<std::string> safe;  // Its picture.
    std::optional<int> mmrChange;
    std::optional<int> clubRatingGained;
};

// A victory's share that is the ladder's: the safe of the sublevel that was beaten, if it has one,
// and the next sublevel.
void BookLadderVictory(FightReport& report);

// Pays and saves everything that follows from the director's finished battle: scores, progress,
// XP, the reward and the rating.
FightReport BookFight(FightResult result, const User& opponent,
                      const std::optional<FightNotification>& avenged);

}  // namespace game
