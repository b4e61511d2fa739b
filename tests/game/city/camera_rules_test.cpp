/*
 * Checks the camera's zoom range, its limits at the city's edge and the recognition of flicks, all
 * as plain calculations without a scene.
 */
#include "game/city/camera/camera_rules.h"

#include <gtest/gtest.h>

namespace game::CameraRules {
namespace {

constexpr Vec2 SCREEN = {1080, 1920};

TEST(CameraRules, TheZoomRangeFollowsTheScreen) {
    EXPECT_FLOAT_EQ(ZoomRangeFor({1080, 2340}).zoomOutMax, 18.28125f);
    EXPECT_FLOAT_EQ(ZoomRangeFor({1080, 2340}).zoomOutMin, 9.140625f);
    EXPECT_FLOAT_EQ(ZoomRangeFor({720, 960}).zoomOutMax, 10);
}

TEST(CameraRules, TheViewStaysInItsCityAndCentresOnOneThatIsTooSmall) {
    const CameraView farAway{{100, 100}, 8};
    // Across, the view reaches 8 * 1080 / 1920 = 4.5 from its centre, so it may go to 10 - 4.5 =
    // 5.5. The city below reaches only 2, less than 4.5, so the view sits on its centre.
    EXPECT_EQ(ClampToCity(farAway, {0, 50}, {10, 20}, SCREEN).position, (Vec2{5.5f, 54}));
    EXPECT_EQ(ClampToCity(farAway, {0, 50}, {2, 10}, SCREEN).position, (Vec2{0, 50}));
}

TEST(CameraRules, OnlyAQuickLongUprightStrokeIsAFlick) {
    // Each of the last three strokes breaks one condition: too slow, too short, too slanted.
    const struct {
        Vec2 stroke;
        float seconds;
        int direction;
    } cases[] = {
        {{0, 500}, 0.3f, 1}, {{100, -500}, 0.3f, -1}, {{0, 500}, 0.5f, 0},
        {{0, 400}, 0.1f, 0}, {{500, 500}, 0.3f, 0},
    };
    for (const auto& [stroke, seconds, direction] : cases) {
        EXPECT_EQ(FlickDirection({}, stroke, seconds), direction) << stroke.x << ", " << stroke.y;
    }
}

}  // namespace
}  // namespace game::CameraRules
