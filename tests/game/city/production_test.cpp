/*
 * Checks when a production cycle pays, with and without staff.
 */
#include "game/city/buildings/production.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Quarter seconds add up exactly in a float, so the fourth frame lands precisely on the cycle's
// end.
int CyclesIn(int frames, float& timer, bool staffed) {
    int cycles = 0;
    for (int frame = 0; frame < frames; ++frame) {
        cycles += AdvanceCycle(timer, 0.25f, 1, staffed) ? 1 : 0;
    }
    return cycles;
}

TEST(Production, AnUnstaffedTimerThatLandsOnTheEndPaysOnceAndWaits) {
    float timer = 0;
    EXPECT_EQ(CyclesIn(3, timer, false), 0);
    EXPECT_EQ(CyclesIn(1, timer, false), 1);
    EXPECT_EQ(CyclesIn(100, timer, false), 0);
}

TEST(Production, AStaffedBuildingRepeatsAndTimeAwayFinishesOnlyOneCycle) {
    float timer = 0;
    EXPECT_EQ(CyclesIn(20, timer, true), 5);
    // An hour is far more than one cycle, yet without staff it pays once.
    timer = 3600;
    EXPECT_EQ(CyclesIn(20, timer, false), 1);
}

}  // namespace
}  // namespace game
