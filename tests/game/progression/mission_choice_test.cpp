/*
 * Checks how the next mission is chosen for a player's situation, and that the authored missions
 * cover the buildings of the cities they belong to. The fixture holds a catalogue, a situation and
 * one random stream. Tests change the first two, mark missions as running with Start, and then
 * draw once with Choose or 200 times with TypesOffered to see which types can come up.
 */
#include "game/progression/missions/mission_choice.h"

#include <gtest/gtest.h>

#include "engine/data/data_node.h"
#include "game/city/map/map_manager.h"
#include "game/progression/missions/mission_rules.h"

namespace game {
namespace {

using enum MissionType;

std::set<int> BuildingsOf(const std::string& city) {
    std::set<int> ids;
    const auto layout = engine::DataNode::Load("data/city/cities/" + city + ".json");
    for (const auto& business : layout["businesses"].Items()) {
        ids.insert(business["id"].Int());
    }
    return ids;
}

std::set<int> BuildingsBoughtBy(const std::vector<MissionData>& missions) {
    std::set<int> ids;
    for (const MissionData& mission : missions) {
        if (mission.tutorialMission && mission.missionType == BuyBuilding) {
            ids.insert(mission.buildingId);
        }
    }
    return ids;
}

// GoogleTest builds a new fixture for each test, so started missions and changes to the situation
// do not carry over.
class MissionChoiceTest : public testing::Test {
protected:
    MissionChoice Choose(MissionType solved = WinStadium) {
        return GetRandomMissionType(catalogue, situation, solved, random);
    }

    std::set<MissionType> TypesOffered(MissionType solved = WinStadium) {
        std::set<MissionType> types;
        for (int draw = 0; draw < 200; ++draw) {
            types.insert(Choose(solved).mission.missionType);
        }
        return types;
    }

    void Start(std::initializer_list<int> ids) {
        for (const int id : ids) {
            // Ids are used as positions in allMissions, so the list has to stay ordered by id
            // without gaps.
            catalogue.allMissions[id].startedMission = true;
        }
    }

    MissionCatalogue catalogue = MissionCatalogue::Load();
    // In a county's second city, with no row due.
    MissionSituation situation{
        .missionLevel = 7, .sublevel = 1, .boughtBuildings = {1000, 1001, 1002, 1003, 1004}};
    engine::Random random{1};
};

TEST_F(MissionChoiceTest, TheStadiumComesBeforeAPurchaseAndAPurchaseBeforeATotal) {
    situation.sublevel = 5;
    situation.stadiumIsDue = true;
    EXPECT_EQ(Choose().mission.missionType, WinStadium);

    situation.stadiumIsDue = false;
    EXPECT_EQ(Choose().mission.buildingId, 1005) << "its row is passed, but it is not bought";

    // With the purchase mission running, the choice moves on to the total, although building 1005
    // is still not bought.
    Start({MissionData::BUY_BUILDING});
    EXPECT_EQ(Choose().mission.missionType, TotalBuildingLevel);
    EXPECT_EQ(Choose().mission.missionGoal, 420);
}

TEST_F(MissionChoiceTest, RegularMissionsAreOnlyThoseThatThePlayerCanDo) {
    // Cash is missing because it is the type just solved. The default, WinStadium, is not a
    // regular type and so holds none of them back.
    EXPECT_EQ(TypesOffered(Cash),
              (std::set{SpendTorches, PVP, PVE, EarnTorches, Safe, BuildingUpgrade}));

    Start({MissionData::BUY_BUILDING});
    situation.boughtBuildings.clear();
    situation.pveAvailable = situation.pvpAvailable = false;
    // One safe mission uses up the second city's share. Level 8 is the third city, where a second
    // one is allowed.
    situation.safeMissionCounter = 1;
    EXPECT_EQ(TypesOffered(), (std::set{SpendTorches, EarnTorches}));

    situation.missionLevel = 8;
    EXPECT_TRUE(TypesOffered().contains(Safe)) << "the third city has two";
}

TEST_F(MissionChoiceTest, AGroupNeverTakesAllThreeSlots) {
    Start({0, 3});
    // SpendTorches, EarnTorches and PVE are all missing though only two missions run, so the third
    // is held back for its group.
    EXPECT_EQ(TypesOffered(), (std::set{PVP, Cash, Safe, BuildingUpgrade}));
}

TEST_F(MissionChoiceTest, WithoutACandidateItFallsBackAndNeverUpgradesNothing) {
    Start({0, 2, 3, 4, 5, 7});
    situation.boughtBuildings.clear();
    EXPECT_EQ(Choose(PVP).mission.missionID, 1);
    EXPECT_TRUE(Choose(PVP).exhausted);

    // Now 0 to 7 are all running, and the fallback returns mission 2 although it has been started
    // already.
    Start({1, 6});
    EXPECT_EQ(Choose().mission.missionID, 2);
}

TEST_F(MissionChoiceTest, TheAuthoredMissionsBuyEveryBuilding) {
    // Comparing sets works both ways: it finds a building without a mission and a mission for a
    // building that the city lacks. A building asked for twice would not show.
    EXPECT_EQ(BuildingsBoughtBy(catalogue.allMissions),
              BuildingsOf(MapManager::TutorialCities().front()));
    EXPECT_EQ(std::ranges::count_if(catalogue.allMissions, &MissionData::tutorialMission),
              TUTORIAL_MISSION_GOAL);
    EXPECT_EQ(BuildingsBoughtBy(catalogue.firstTenMissions),
              BuildingsOf(MapManager::Cities().front()));

    for (int city = 0; city < MapManager::TotalCitiesCount(); ++city) {
        std::set<int> asked;
        for (const auto& row : catalogue.buyBuildingMissionSettingsDatas) {
            // Rows name a city's place within its county, not the city itself. Cities that are
            // CITIES_PER_COUNTY apart share their rows and so need the same building ids.
            if (row.cityLevel == city % CITIES_PER_COUNTY) {
                asked.insert(row.buildingId);
            }
        }
        EXPECT_EQ(asked, BuildingsOf(MapManager::Cities()[city])) << MapManager::Cities()[city];
    }
}

// The hardest case: no fights against players yet, and the city's safe mission already given.
TEST_F(MissionChoiceTest, AThirdMissionFitsBesideAnyTwo) {
    situation.pvpAvailable = false;
    situation.safeMissionCounter = 1;
    const int ids[] = {0, 2, 3, 4, 5, 6, 7, 16};
    for (const int first : ids) {
        for (const int second : ids) {
            // Start only ever sets the flag, so each pair needs a fresh catalogue; otherwise
            // missions would pile up until none is free.
            catalogue = MissionCatalogue::Load();
            Start({first, second});
            for (const int solved : ids) {
                // The numbers in ids serve both as catalogue positions and as MissionType values.
                EXPECT_FALSE(Choose(MissionType{solved}).exhausted)
                    << first << " and " << second << " after " << solved;
            }
        }
    }
}

}  // namespace
}  // namespace game
