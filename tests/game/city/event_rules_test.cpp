/*
 * Checks the ids, odds, durations and amounts of random city events. The draws use a fixed seed
 * and many repetitions, so shares can be compared within a margin of 200 in 10000.
 */
#include "game/city/events/event_rules.h"

#include <gtest/gtest.h>

#include <array>

namespace game::EventRules {
namespace {

constexpr int DRAWS = 10000;

TEST(EventRules, ACandidateIsSavedUnderItsBuildingGoonAndSign) {
    // The building counts from 1000 and fills the upper 32 bits, the goon is doubled and the sign
    // is the lowest bit: 3 * 2^32 + 7 * 2 + 1.
    EXPECT_EQ((RandomEventCandidate{1003, 7, true}.UniqueID()), 12884901903u);
    EXPECT_EQ((RandomEventCandidate{1000, 7, false}.UniqueID()), 14u);
}

TEST(EventRules, BeingPassedOverRaisesTheOddsAndBeingOnHoldEndsThem) {
    // At counter 5 the last candidate has been passed over twice, which triples its 0.1 to 0.3,
    // and 0.3 / (0.3 + 0.1) = 0.75.
    std::array<RandomEventCandidate, 3> candidates = {{
        {.nominalChance = 0.3f, .onHold = true},
        {.nominalChance = 0.1f, .triggerCounter = 5},
        {.nominalChance = 0.1f, .triggerCounter = 3},
    }};
    engine::Random random(1);
    std::array<int, 3> wins{};
    for (int draw = 0; draw < DRAWS; ++draw) {
        // The draw returns a pointer into the array, so subtracting its start gives the index.
        ++wins.at(DrawCandidate(candidates, 5, random) - candidates.data());
    }
    EXPECT_EQ(wins[0], 0);
    EXPECT_NEAR(wins[2], DRAWS * 0.75, DRAWS * 0.02);
    EXPECT_EQ(DrawCandidate(std::span(candidates).first(1), 5, random), nullptr);
}

TEST(EventRules, TheLastKindTakesWhatTheWeightsLeave) {
    // These add up to 0.9; the missing 0.1 goes to the last kind, making it 0.2.
    constexpr std::array WEIGHTS = {0.5f, 0.3f, 0.1f};
    engine::Random random(1);
    std::array<int, 3> drawn{};
    for (int draw = 0; draw < DRAWS; ++draw) {
        ++drawn.at(GetParticularEventIndex(WEIGHTS, random));
    }
    EXPECT_NEAR(drawn[0], DRAWS * 0.5, DRAWS * 0.02);
    EXPECT_NEAR(drawn[2], DRAWS * 0.2, DRAWS * 0.02);
}

TEST(EventRules, DurationsAndAmounts) {
    EXPECT_EQ(BoomingSeconds(1000), 200);
    EXPECT_EQ(BoomingSeconds(1013), 176);
    EXPECT_EQ(CheaperUpgradesSeconds(10), 181);
    EXPECT_EQ(CheaperUpgradesSeconds(1000), 18);
    EXPECT_EQ(TimerText(ShutdownSeconds(1014)), "01:36:20");
    EXPECT_EQ(TimerText(PrisonSeconds(30)), "00:30:00");
    EXPECT_DOUBLE_EQ(FundsAmount(40, 2, 2), 6480);
}

}  // namespace
}  // namespace game::EventRules
