/*
 * Checks the traffic lights over a full cycle and lets two vehicles queue at a light and drive on.
 */
#include "game/city/traffic/traffic_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Traffic, EachDirectionHasFiveGreenSecondsInEighteenWhileTheOtherIsRed) {
    int greenSeconds[2] = {};
    // Eighteen samples cover one cycle, taken at half seconds and starting after the first 18, so
    // repetition is tested too.
    for (double second = 18.5; second < 36; ++second) {
        const TrafficLightColor colors[] = {TrafficLightAt(TrafficLightGroup::NESW, second),
                                            TrafficLightAt(TrafficLightGroup::NWSE, second)};
        for (const int way : {0, 1}) {
            if (colors[way] == TrafficLightColor::Green) {
                ++greenSeconds[way];
                EXPECT_EQ(colors[1 - way], TrafficLightColor::Red) << second;
            }
        }
    }
    EXPECT_EQ(greenSeconds[0], 5);
    EXPECT_EQ(greenSeconds[1], 5);
}

TEST(Traffic, VehiclesQueueAtALightAndAllPullAwayOnGreen) {
    VehicleTarget path[] = {{{1000, 0}, false}, {{2000, 0}}};
    VehicleMotion first{{300, 0}, 100, 120, 120};
    VehicleMotion second{{0, 0}, 100, 160, 160};
    bool firstArrived = false;
    bool secondArrived = false;
    const auto driveFor = [&](int seconds) {
        for (int frame = 0; frame < seconds * 50; ++frame) {
            // Once the first vehicle has arrived it is no longer driven, and the second then has
            // nobody ahead of it.
            firstArrived = firstArrived || Drive(first, nullptr, path, 0.02f);
            secondArrived = Drive(second, firstArrived ? nullptr : &first, path, 0.02f);
        }
    };

    driveFor(20);
    // The first stops 100 before the light at 1000, and the second, though faster, stays 200
    // behind it.
    EXPECT_NEAR(first.position.x, 900, 5);
    EXPECT_NEAR(second.position.x, 700, 10);

    path[0].mayPass = true;
    driveFor(20);
    EXPECT_TRUE(firstArrived && secondArrived);
}

}  // namespace
}  // namespace game
