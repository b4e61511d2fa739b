/*
 * Keeps a mission slot in memory and in the database in step. A setter changes its field and then
 * hands the value to RealtimeSaveManager together with missionPosition, so the position must be
 * right before a setter is called. MapFields fills the fields directly, so loading a slot does not
 * save it again.
 */
#include "game/cloud/records/mission_firebase_part.h"

#include "game/cloud/gateway/progress_saves.h"

namespace game {

void MissionFirebasePart::SetMissionId(int value) {
    missionId = value;
    RealtimeSaveManager::SaveMissionId(missionPosition, value);
}

void MissionFirebasePart::SetMissionType(MissionType value) {
    missionType = value;
    RealtimeSaveManager::SaveMissionType(missionPosition, value);
}

void MissionFirebasePart::SetMissionRewardType(MissionRewardType value) {
    missionRewardType = value;
    RealtimeSaveManager::SaveMissionRewardType(missionPosition, value);
}

void MissionFirebasePart::SetMissionRewardAmount(double value) {
    missionRewardAmount = value;
    RealtimeSaveManager::SaveMissionRewardAmount(missionPosition, value);
}

// The value is not capped at the goal; IsFinished accepts a progress beyond it.
void MissionFirebasePart::SetMissionProgress(double value) {
    missionProgress = value;
    RealtimeSaveManager::SaveMissionProgress(missionPosition, value);
}

void MissionFirebasePart::SetMissionGoal(double value) {
    missionGoal = value;
    RealtimeSaveManager::SaveMissionGoal(missionPosition, value);
}

void MissionFirebasePart::SetBuildingID(int value) {
    buildingID = value;
    RealtimeSaveManager::SaveMissionBuildingID(missionPosition, value);
}

// missionPosition is not mapped, so a freshly read slot has position 0 until its reader sets it.
void MapFields(FieldMapper& map, MissionFirebasePart& mission) {
    map("missionId", mission.missionId);
    map("missionType", mission.missionType);
    map("missionRewardType", mission.missionRewardType);
    map("missionRewardAmount", mission.missionRewardAmount);
    map("missionProgress", mission.missionProgress);
    map("missionGoal", mission.missionGoal);
    map("buildingID", mission.buildingID);
}

}  // namespace game
