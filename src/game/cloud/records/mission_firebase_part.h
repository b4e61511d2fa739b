#pragma once

#include "game/cloud/records/record_json.h"

namespace game {

enum class MissionType {
    SpendTorches = 0,
    PVP = 1,
    PVE = 2,
    EarnTorches = 3,
    Cash = 4,
    Safe = 5,
    BuildingUpgrade = 6,
    BuyBuilding = 7,
    WinStadium = 15,
    TotalBuildingLevel = 16,
};

enum class MissionRewardType {
    Cash,
    Torches,
    BronzeSafe,
    SilverSafe,
    Diamonds,
    GoldSafe,
    DiamondSafe,
};

// One of the three mission slots. Every setter saves its value under missions/<position>.
struct MissionFirebasePart {
    void SetMissionId(int value);
    void SetMissionType(MissionType value);
    void SetMissionRewardType(MissionRewardType value);
    void SetMissionRewardAmount(double value);
    void SetMissionProgress(double value);
    void SetMissionGoal(double value);
    void SetBuildingID(int value);

    bool IsFinished() const { return missionProgress >= missionGoal; }

    int missionPosition = 0;  // Names the slot's node and is not stored in it.
    int missionId = 0;
    MissionType missionType = MissionType::SpendTorches;
    MissionRewardType missionRewardType = MissionRewardType::Cash;
    double missionRewardAmount = 0;
    double missionProgress = 0;
    double missionGoal = 0;
    int buildingID = 0;
};

void MapFields(FieldMapper& map, MissionFirebasePart& mission);

}  // namespace game
