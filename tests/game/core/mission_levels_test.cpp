#include "game/core/profile/mission_levels.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MissionLevels, TheMapStartsOverAfterItsLastCity) {
    constexpr int CITIES = 45;
    std::map<int, int> logicalAt = {{1, 1}};
    for (int level = 2; level <= 93; ++level) {
        logicalAt[level] = NextLogicalLevel(logicalAt[level - 1], level, CITIES);
    }
    EXPECT_EQ(logicalAt[18], 18);
    EXPECT_EQ(logicalAt[47], 47);
    EXPECT_EQ(logicalAt[48], 3);
    EXPECT_EQ(logicalAt[92], 47);
    EXPECT_EQ(logicalAt[93], 3);
    EXPECT_EQ(NextLogicalLevel(9, 9, CITIES), 9);
}

}  // namespace
}  // namespace game
