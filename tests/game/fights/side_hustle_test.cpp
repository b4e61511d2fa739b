/*
 * Builds side hustles from saved text and checks when they end and which goons they take. Time is
 * passed in as a number, so no test has to wait.
 */
#include <gtest/gtest.h>

#include "game/fights/side_hustles/goon_side_hustle.h"

namespace game {
namespace {

using enum GoonSideHustleState;

GoonSideHustle Hustle(std::string_view saved) {
    // Static, so that the model outlives every hustle made from it.
    static const GoonSideHustleModel model{
        .name = "", .neededGoons = 2, .duration = 1000, .rewards = {}};
    return {model, FromJson<GoonSideHustleSaveData>(saved)};
}

TEST(GoonSideHustle, EndsOnceAndOnlyAfterItsTime) {
    GoonSideHustle hustle = Hustle(R"({"startTimestamp": 5000, "state": 1, "goonIds": [3, 4]})");
    // Started at 5000 for 1000, it has a quarter behind it at 5250.
    EXPECT_EQ(hustle.Remaining(5250), 750);
    EXPECT_FLOAT_EQ(hustle.Progress(5250), 0.25f);
    // The very moment of the end, 6000, does not count as over yet. Only the call that finishes
    // the hustle returns true.
    EXPECT_FALSE(hustle.FinishIfOver(6000));
    EXPECT_TRUE(hustle.FinishIfOver(6001));
    EXPECT_FALSE(hustle.FinishIfOver(6002));
    EXPECT_EQ(hustle.State(), Finished);

    // A claimed hustle keeps its old start.
    GoonSideHustle idle = Hustle(R"({"startTimestamp": 5000, "state": 0})");
    // 9000 is well past the old end, so only the state keeps this one from finishing.
    EXPECT_FALSE(idle.FinishIfOver(9000));
    EXPECT_EQ(idle.Progress(9000), 0);
}

TEST(GoonSideHustle, TakesEachGoonOnceWhileASlotIsFree) {
    // Empty text gives a hustle without goons.
    GoonSideHustle hustle = Hustle("");
    EXPECT_TRUE(hustle.Assign(3));
    EXPECT_FALSE(hustle.Assign(3));
    EXPECT_TRUE(hustle.Assign(4));
    EXPECT_FALSE(hustle.Assign(5));
    hustle.Remove(3);
    EXPECT_FALSE(hustle.IsFull());
    EXPECT_TRUE(hustle.Assign(5));
}

}  // namespace
}  // namespace game
