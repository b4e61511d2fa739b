/*
 * Plays the clicker bar in steps of a fiftieth of a second, with taps in between, and checks its
 * levels, the fixed length of the maxed span and the hint for an idle player.
 */
#include "game/fights/clicker/clicker_bar.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

constexpr float STEP = 0.02f;

// The fixed step runs before the frame, and the frame gets both the plain time and the time scaled
// by the fight's speed.
void Step(ClickerBar& bar, int steps = 1, float fightSpeed = 1) {
    for (int step = 0; step < steps; ++step) {
        bar.FixedStep();
        bar.Frame(STEP, STEP * fightSpeed);
    }
}

TEST(ClickerBar, SteadyTapsClimbTheLevelsAndTheMaxedSpanIgnoresThem) {
    ClickerBar bar;
    std::vector<int> levels{bar.Level()};
    for (int step = 0; step < 500 && bar.Level() != ClickerBar::MAXED_LEVEL; ++step) {
        // Every fifth step is ten taps a second.
        if (step % 5 == 0) {
            bar.OnTap();
        }
        Step(bar);
        if (bar.Level() != levels.back()) {
            levels.push_back(bar.Level());
        }
    }
    ASSERT_EQ(levels, (std::vector{0, 1, 2, 3}));

    // At double speed it lasts two seconds.
    Step(bar, 50, 0.5f);
    // Fifty steps are one second, half of the span. The tap after it must not prolong the span,
    // which still runs at step 99 and is over by step 103.
    EXPECT_NEAR(bar.Value(), 50, 0.1);
    bar.OnTap();
    Step(bar, 49, 0.5f);
    EXPECT_EQ(bar.Level(), ClickerBar::MAXED_LEVEL);
    Step(bar, 4, 0.5f);
    EXPECT_EQ(bar.Level(), 0);
    EXPECT_EQ(bar.Value(), 0);
}

TEST(ClickerBar, TheHintShowsAfterAnIdleSecond) {
    ClickerBar bar;
    // 49 steps are 0.98 seconds and 52 are 1.04.
    Step(bar, 49);
    EXPECT_FALSE(bar.ShowsHint());
    Step(bar, 3);
    EXPECT_TRUE(bar.ShowsHint());

    bar.OnTap();
    // The tap delays the hint by more than a second: after 1.2 seconds the bar is empty but there
    // is no hint yet, and by 1.4 seconds it is back.
    Step(bar, 60);
    EXPECT_FALSE(bar.ShowsHint());
    EXPECT_EQ(bar.Value(), 0);
    Step(bar, 10);
    EXPECT_TRUE(bar.ShowsHint());
}

}  // namespace
}  // namespace game
