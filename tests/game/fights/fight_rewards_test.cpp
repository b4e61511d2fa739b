/*
 * Pins down the arithmetic of fight rewards at the values where cutting, signs and thresholds
 * matter.
 */
#include "game/fights/end_screen/fight_rewards.h"

#include <gtest/gtest.h>

namespace game::FightRewards {
namespace {

TEST(FightRewards, SharesAreCutBeforeTheyAreMultiplied) {
    // 11 / 3 is cut to 3 and 3 * 2.5 to 7, where an uncut share would give 9. No goons to share
    // among gives 0.
    EXPECT_EQ(XpEach(11, 3, 2.5), 7);
    EXPECT_EQ(XpEach(11, 0, 2.5), 0);
    EXPECT_EQ(Torches(14, 1.5), 6);
}

TEST(FightRewards, OnlyADecidedFightAddsTheStake) {
    // The two numbers' difference always counts, and a decided fight moves it by 5: 3 + 5, -4 - 5,
    // and plain -3 for a draw.
    EXPECT_EQ(MMRCalculation(FightResult::Victory, 5, 2), 8);
    EXPECT_EQ(MMRCalculation(FightResult::Defeat, 1, 5), -9);
    EXPECT_EQ(MMRCalculation(FightResult::Draw, 2, 5), -3);
}

TEST(FightRewards, AVerdictNeedsMoreThanItsThreshold) {
    EXPECT_EQ(Verdict(SeverityOf(0.76f), true), "OVERWHELMING VICTORY!");
    EXPECT_EQ(Verdict(SeverityOf(1), false), "OVERWHELMING DEFEAT!");
    // Exactly 0.75 or 0.25 still gets the milder verdict.
    EXPECT_EQ(Verdict(SeverityOf(0.75f), true), "GOOD BRAWL!");
    EXPECT_EQ(Verdict(SeverityOf(0.25f), true), "CLOSE CALL!");
}

}  // namespace
}  // namespace game::FightRewards
