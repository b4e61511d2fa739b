#include "game/core/profile/mission_levels.h"

#include <gtest/gtest.h>

#include <tuple>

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

// Whatever the size of the map, the level that the rules reach at each mission level, played from
// the start, is the one they are said to reach. A saved level is kept when it is that one or, past
// the first country, any city of the map at the same place in its county.
TEST(MissionLevels, TheLevelReachedFollowsFromTheMissionLevel) {
    for (const int cities : {15, 30, 45}) {
        int logical = 1;
        for (int level = 1; level <= 200; ++level) {
            logical = NextLogicalLevel(logical, level, cities);
            ASSERT_EQ(LogicalLevelAt(level, cities), logical) << level << " of " << cities;
            for (int other = -2; other <= cities + 5; ++other) {
                EXPECT_EQ(CanBeLogicalLevel(other, level, cities),
                          other == logical ||
                              (level > LAST_LEVEL_OF_FIRST_COUNTRY && other >= FIRST_CITY_LEVEL &&
                               other < FIRST_CITY_LEVEL + cities && (other - level) % 3 == 0))
                    << other << " at " << level << " of " << cities;
            }
        }
    }
}

// A player kept in a city that the rules would not have brought him to goes on from there, and
// from the last city back to the first, never past the map.
TEST(MissionLevels, AKeptLevelStaysOnTheMap) {
    for (const auto [cities, missionLevel, logicalLevel] :
         {std::tuple{30, 40, 4}, {30, 50, 29}, {15, 40, 4}, {45, 20, 32}}) {
        int logical = logicalLevel;
        int wraps = 0;
        for (int level = missionLevel + 1; level <= missionLevel + 3 * cities; ++level) {
            const int next = NextLogicalLevel(logical, level, cities);
            ASSERT_TRUE(CanBeLogicalLevel(next, level, cities))
                << next << " at " << level << " of " << cities;
            wraps += next < logical;
            logical = next;
        }
        EXPECT_EQ(wraps, 3) << logicalLevel << " at " << missionLevel << " of " << cities;
    }
}

// A map that grows by a country keeps the player where he was, and he goes on from there.
TEST(MissionLevels, AGrownMapKeepsThePlayerInHisCity) {
    constexpr int BEFORE = 30;
    constexpr int AFTER = 45;
    int logical = LogicalLevelAt(40, BEFORE);
    EXPECT_EQ(logical, 10);
    EXPECT_TRUE(CanBeLogicalLevel(logical, 40, AFTER));
    for (int level = 41; level <= 78; ++level) {
        logical = NextLogicalLevel(logical, level, AFTER);
        EXPECT_TRUE(CanBeLogicalLevel(logical, level, AFTER)) << level;
    }
    EXPECT_EQ(logical, 3);
}

}  // namespace
}  // namespace game
