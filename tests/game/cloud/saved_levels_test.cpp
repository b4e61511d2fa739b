// What the load makes of a saved logical level, read as the load reads it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/app.h"
#include "game/city/map/map_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

struct SavedLevel {
    const char* stored;  // The JSON under gameManager/logicalMissionLevel.
    int missionLevel;
    int logicalLevel;  // What the game plays at.
};

std::ostream& operator<<(std::ostream& out, const SavedLevel& row) {
    return out << row.stored << " at mission level " << row.missionLevel;
}

class SavedLevels : public testing::TestWithParam<SavedLevel> {
protected:
    ~SavedLevels() override { App::Shutdown(); }

    Handle<PlayerProfileManager> profile =
        Object::Create("Managers").AddComponent<PlayerProfileManager>();
};

// The rows are for the map of two countries, thirty cities: levels 3 to 32.
TEST_P(SavedLevels, TheGamePlaysWhereTheLevelRulesHaveBroughtThePlayer) {
    ASSERT_EQ(MapManager::TotalCitiesCount(), 30);
    const SavedLevel& row = GetParam();
    const services::Snapshot saved("logicalMissionLevel", nlohmann::json::parse(row.stored));
    profile->LoadUser({.missionLevel = row.missionLevel});
    profile->LoadLogicalMissionLevel(saved.Int());
    EXPECT_EQ(profile->LogicalPlayerMissionLevel(), row.logicalLevel);
}

INSTANTIATE_TEST_SUITE_P(NotOnTheMap, SavedLevels,
                         testing::Values(SavedLevel{"45", 50, 20}, SavedLevel{"50", 50, 20},
                                         SavedLevel{"1000000000", 50, 20},
                                         SavedLevel{"2147483647", 50, 20}, SavedLevel{"-1", 50, 20},
                                         SavedLevel{"-1000", 50, 20}, SavedLevel{"0.5", 50, 20},
                                         SavedLevel{"0", 50, 20}, SavedLevel{"33", 50, 20},
                                         SavedLevel{"33", 33, 3},
                                         SavedLevel{"33", 1000000000, 10}));

// Through the first country the logical level is the mission level, whatever was saved.
INSTANTIATE_TEST_SUITE_P(FirstCountry, SavedLevels,
                         testing::Values(SavedLevel{"12", 10, 10}, SavedLevel{"1", 2, 2},
                                         SavedLevel{"3", 1, 1}, SavedLevel{"17", 17, 17},
                                         SavedLevel{"18", 17, 17}));

// After it every city of the map is kept that is first, second or third of its county as the
// mission level is: levels that the rules reach, also on a map that has grown by a country since
// the player went round it, and those that they do not.
INSTANTIATE_TEST_SUITE_P(OnTheMap, SavedLevels,
                         testing::Values(SavedLevel{"20", 50, 20}, SavedLevel{"5", 50, 5},
                                         SavedLevel{"32", 32, 32}, SavedLevel{"3", 33, 3},
                                         SavedLevel{"18", 18, 18}, SavedLevel{"1", 1, 1},
                                         SavedLevel{"20.4", 50, 20}, SavedLevel{"29", 50, 29},
                                         SavedLevel{"4", 40, 4}, SavedLevel{"31", 40, 31},
                                         SavedLevel{"3", 18, 3}, SavedLevel{"30", 18, 30},
                                         SavedLevel{"31", 1000000000, 31}));

// A city of the map at another place in its county than the mission level would have the missions
// ask for businesses that are not placed; it gives way to the level that the rules reach.
INSTANTIATE_TEST_SUITE_P(OutOfStep, SavedLevels,
                         testing::Values(SavedLevel{"21", 50, 20}, SavedLevel{"19", 50, 20},
                                         SavedLevel{"10", 50, 20}, SavedLevel{"3", 40, 10},
                                         SavedLevel{"5", 40, 10}, SavedLevel{"30", 20, 20},
                                         SavedLevel{"4", 18, 18},
                                         SavedLevel{"32", 1000000000, 10}));

// A player who has gone round the map and is back in its first county counts every county that he
// has left behind.
TEST_F(SavedLevels, AWrappedLevelIsInItsFirstCountyAndCountsTheCountiesOverall) {
    PlayerProfileManager::instance = profile;
    profile->LoadUser({.missionLevel = 40});
    profile->LoadLogicalMissionLevel(4);
    EXPECT_EQ(profile->LogicalPlayerMissionLevel(), 4);
    EXPECT_EQ(MapManager::CurrentCountyOverall(), 12);
    EXPECT_EQ(MapManager::CurrentCountyInt(), 0);
}

}  // namespace
}  // namespace game
