#pragma once

#include <string>
#include <string_view>

#include "game/cloud/records/mission_firebase_part.h"

// Missions, the tutorial and the other things that the player works through, under
// Users/<player id>.
namespace game::RealtimeSaveManager {

// The three mission slots, by position. MissionFirebasePart's setters call these.
void SaveMissionId(int missionPosition, int missionId);
void SaveMissionType(int missionPosition, MissionType type);
void SaveMissionRewardType(int missionPosition, MissionRewardType type);
void SaveMissionRewardAmount(int missionPosition, double amount);
void SaveMissionProgress(int missionPosition, double progress);
void SaveMissionGoal(int missionPosition, double goal);
void SaveMissionBuildingID(int missionPosition, int buildingID);

// The mission templates, by id. They share the node "missions" with the slots.
void SaveMissionStarted(int missionId, bool started);
void SaveMissionFinished(int missionId, bool finished);
void SaveSafeMissionCounter(int counter);

void SaveNewDailyMissions(bool isWeekly, std::string json);
void SaveDailyMissionTimestamp(bool isWeekly);
void SaveDailyMissionProgress(bool isWeekly, int missionTier, int progress);
void SaveDailyMissionRewardClaimed(bool isWeekly, int missionTier);
void SaveDailyMissionFinalRewardClaimed(bool isWeekly, bool claimed);
void SaveHadJoinDiscordDailyMission(bool had);

void SaveTutorialProgress(int progress);
void SaveTutorialGiftsDue(int count);
// An empty text removes the hustle.
void SaveGoonSideHustle(int hustleId, std::string json);
void SaveTrophyRoadRewardClaimed(int mmr);
void DeleteMail(std::string_view mailId);

}  // namespace game::RealtimeSaveManager
