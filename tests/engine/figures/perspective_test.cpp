/*
 * Projects chosen points onto a 1000 by 2000 view and checks the pixels, then that rotations
 * computed towards a target face it.
 */
#include "engine/figures/perspective.h"

#include <gtest/gtest.h>

namespace engine::figures {
namespace {

constexpr Vec2 VIEW{1000, 2000};

void ExpectAt(std::optional<Vec2> place, Vec2 expected) {
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->x, expected.x, 0.01);
    EXPECT_NEAR(place->y, expected.y, 0.01);
}

TEST(Perspective, FitsItsFieldToTheHeightOrTheWidthAndSeesNothingBehindIt) {
    Perspective camera{Transform::Translation({0, 1, 4}), 90};
    // At depth 4 a 90 degree field reaches 4 units either side of the centre, so one unit is 250
    // pixels: x is 500 + 250 and y is 1000 - 4 * 250.
    ExpectAt(camera.Project({1, 5, 0}, VIEW), {750, 0});
    ExpectAt(camera.Project({1, 5, -4}, VIEW), {625, 500});
    EXPECT_FALSE(camera.Project({0, 1, 5}, VIEW));

    camera.horizontal = true;
    ExpectAt(camera.Project({4, 1, 0}, VIEW), {1000, 1000});
}

TEST(Perspective, ACameraOrAFigureTurnedTowardsAPointFacesIt) {
    constexpr Vec3 FROM{3, 6, 5};
    constexpr Vec3 TARGET{-2, 0, 1};
    const Vec3 rotation = CameraRotationTowards(FROM, TARGET);
    const Perspective camera{Transform::Placement(FROM, rotation, UNIT_SCALE)};

    ExpectAt(camera.Project(TARGET, VIEW), VIEW / 2);
    EXPECT_FLOAT_EQ(YawTowards({}, {2, 0, 0}), 90);
    EXPECT_FLOAT_EQ(LerpAngle(170, -170, 0.5f), 180);
}

}  // namespace
}  // namespace engine::figures
