#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/cloud/records/fight_score.h"
#include "game/cloud/records/notifications.h"
#include "game/cloud/records/user.h"
#include "game/fights/battle/hex_helper.h"
#include "game/fights/director/line_up.h"

namespace game {

class FightManager;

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

// What the booking reads of the director's finished battle.
struct FinishedFight {
    LineUp attackers;
    LineUp defenders;
    std::array<bool, TEAM_SIZE> fallenDefenders{};  // By slot.
    int attackersStanding = 0;
    int defendersStanding = 0;
    bool isClubFight = false;
    int contributionPointsAmountChosen = 0;

    static FinishedFight Of(const FightManager& director);
};

// Pays and saves everything that follows from a finished battle: scores, progress, XP, the reward
// and the rating, into `report`. Each of them is booked however the news of another ends; the
// first error goes on once all are, and `report` then holds what was booked.
void BookFight(FightReport& report, FightResult result, const FinishedFight& fight,
               const User& opponent, const std::optional<FightNotification>& avenged);

}  // namespace game
