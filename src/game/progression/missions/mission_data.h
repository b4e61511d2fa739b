#pragma once

#include <string>
#include <vector>

#include "game/cloud/records/mission_firebase_part.h"

namespace game {

// The template that missions of one kind are made from.
struct MissionData {
    // Templates with a fixed role. Those up to BUY_BUILDING have the number of their type.
    static constexpr int BUY_BUILDING = 7;
    static constexpr int WIN_STADIUM = 15;
    static constexpr int TOTAL_BUILDING_LEVEL = 16;

    // The others have their goal worked out and their reward rolled when they are placed.
    bool HasFixedGoalAndReward() const {
        return tutorialMission || missionType == MissionType::WinStadium;
    }

    // Both are saved for a tutorial template.
    void SetStartedMission(bool started);
    void SetFinishedMission(bool finished);

    int missionID = 0;  // The position in `allMissions`.
    MissionType missionType = MissionType::SpendTorches;
    std::string missionName;  // "BUILDINGNAME" stands for the name of its building.
    std::string missionIcon;

    // Either keeps it out of the regular pool.
    bool tutorialMission = false;
    bool forcedMission = false;

    int buildingId = 0;
    int missionGoal = 0;
    MissionRewardType rewardType = MissionRewardType::Cash;
    double rewardAmount = 0;

    bool startedMission = false;
    bool finishedMission = false;
};

// At this point of a city (0 to 2 within its county), the chain asks for this building.
struct BuyBuildingMissionSettingsData {
    int cityLevel = 0;
    int missionSubLevel = 0;
    int buildingId = 0;
};

// The same for a total of building levels, of which the first counties ask only a share.
struct TotalBuildingLevelSettingsData {
    int cityLevel = 0;
    int missionSubLevel = 0;
    int totalBuildingLevelGoal = 0;
};

// Everything authored about the chain, from data/progression/missions.json.
struct MissionCatalogue {
    static MissionCatalogue Load();

    std::vector<MissionData> allMissions;

    // The first city after the tutorial, by sublevel. Each borrows the id of its type's template.
    std::vector<MissionData> firstTenMissions;

    // Template ids. No more than two of a group are drawn to be in play together.
    std::vector<int> cashMissions;
    std::vector<int> torchesMissions;

    std::vector<BuyBuildingMissionSettingsData> buyBuildingMissionSettingsDatas;
    std::vector<TotalBuildingLevelSettingsData> totalBuildingLevelSettingDatas;
};

constexpr bool IsAboutABuilding(MissionType type) {
    return type == MissionType::BuildingUpgrade || type == MissionType::BuyBuilding;
}

}  // namespace game
