/*
 * Plain arithmetic for rewards, rating and verdict, which keeps no state and depends only on
 * arguments and constants.
 */
#include "game/fights/end_screen/fight_rewards.h"

#include "engine/math/numbers.h"
#include "game/fights/battle/hex_helper.h"

namespace game::FightRewards {
namespace {

constexpr int TORCH_BONUS_FACTOR = 2;
constexpr int RATING_AT_STAKE = 5;
constexpr float OVERWHELMING_ABOVE = 0.75f;
constexpr float GOOD_BRAWL_ABOVE = 0.25f;

}  // namespace

int XpEach(int torchSum, int attackers, double xpMultiplier) {
    // The remainder is dropped before the factor applies; without attackers the share is 0, not a
    // division by zero.
    const int share = attackers > 0 ? torchSum / attackers : 0;
    return engine::ToInt(xpMultiplier * share);
}

double Torches(int torchSum, double torchesMultiplier) {
    // Divided by the full team size however many fought, so a sum below it pays nothing.
    const int share = torchSum / TEAM_SIZE;
    return torchesMultiplier * share * TORCH_BONUS_FACTOR;
}

int MMRCalculation(FightResult result, int killed, int lost) {
    if (result == FightResult::Draw) {
        return killed - lost;
    }
    // A defeat with 1 killed and 4 lost gives 1 - 4 - 5 = -8.
    return killed - lost + (result == FightResult::Victory ? RATING_AT_STAKE : -RATING_AT_STAKE);
}

Severity SeverityOf(float healthLeft) {
    // The bounds are exclusive: exactly 0.75 is a good brawl.
    if (healthLeft > OVERWHELMING_ABOVE) {
        return Severity::Overwhelming;
    }
    return healthLeft > GOOD_BRAWL_ABOVE ? Severity::GoodBrawl : Severity::CloseCall;
}

std::string_view Verdict(Severity severity, bool victory) {
    if (severity == Severity::Overwhelming) {
        return victory ? "OVERWHELMING VICTORY!" : "OVERWHELMING DEFEAT!";
    }
    return severity == Severity::GoodBrawl ? "GOOD BRAWL!" : "CLOSE CALL!";
}

}  // namespace game::FightRewards
