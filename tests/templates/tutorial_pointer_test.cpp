/*
 * Sets the pointer's side and fromBelow in one scene, then compares the screen rectangles of
 * finger and target for each combination.
 */
#include "templates/fixture_test.h"

namespace game {
namespace {

class TutorialPointer : public FixtureTest {
protected:
    TutorialPointer() : FixtureTest("TutorialPointerScene") {}
};

// The hand lies beyond the target on the side asked for, and the fingertip reaches it.
TEST_F(TutorialPointer, TheHandStandsOnItsSideAndTheTipOnTheTarget) {
    // awayX and awayY give the expected direction from the target, with y growing downwards. An
    // empty side leaves the choice to fromBelow, while a named side overrides it: "Below" expects
    // 1 even with fromBelow false.
    const struct {
        std::string_view side;
        bool fromBelow;
        int awayX, awayY;
    } cases[] = {
        {"", true, 0, 1},           {"", false, 0, -1},          {"Below", false, 0, 1},
        {"Above", true, 0, -1},     {"Left", true, -1, 0},       {"Right", true, 1, 0},
        {"BelowRight", true, 1, 1}, {"AboveLeft", true, -1, -1},
    };
    const Object pointer = scene.Find("pointer");
    // Measured once, so the pointer's own rectangle must stay put while its side changes.
    const Rect target = pointer.ScreenRect();
    for (const auto& each : cases) {
        pointer.Set("side", std::string(each.side));
        pointer.Set("fromBelow", each.fromBelow);
        Run(0.04);
        const Rect finger = scene.Find("pointer/pointingFinger").ScreenRect();
        const Vec2 middle = finger.Center();
        // With a span of 100 to 200, away 1 accepts 201 but not 200, and away 0 needs a middle
        // strictly inside.
        const auto beyond = [](float at, float low, float high, int away) {
            return away > 0 ? at > high : away < 0 ? at < low : at > low && at < high;
        };
        EXPECT_TRUE(beyond(middle.x, target.x, target.x + target.width, each.awayX)) << each.side;
        EXPECT_TRUE(beyond(middle.y, target.y, target.y + target.height, each.awayY)) << each.side;
        // Strict comparisons mean that rectangles sharing just an edge do not count as touching.
        const bool touches =
            finger.x < target.x + target.width && target.x < finger.x + finger.width &&
            finger.y < target.y + target.height && target.y < finger.y + finger.height;
        EXPECT_TRUE(touches) << each.side;
        EXPECT_FALSE(finger.Contains(target.Center())) << each.side;
    }
}

}  // namespace
}  // namespace game
