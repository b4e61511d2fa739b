/*
 * Writes the player's progress below the player's own node, where the load later finds it under
 * the same names. Two small helpers build the paths for mission fields and for the daily or weekly
 * set, and the functions add the last steps and pass the value to a primitive. Single fields are
 * written one by one, so a change of progress leaves its siblings alone, while new mission sets
 * and side hustles go out as whole JSON nodes. Renaming a key here cuts the load off from what is
 * already stored.
 */
#include "game/cloud/gateway/progress_saves.h"

#include "game/cloud/gateway/primitives.h"

namespace game::RealtimeSaveManager {
namespace {

// `key` is a slot position or a template id, and both land in the same node: slot 2 and template 2
// share missions/2. They don't collide because the two groups use different field names.
// SaveMissionGoal(2, 50) stores 50 at missions/2/missionGoal.
void SaveMissionField(int key, std::string_view field, const services::Value& value) {
    SaveValueWithoutPlayerId(PlayerPath() / "missions" / key / field, value);
}

// Both sets have the same layout and differ only in this node, so each function below serves
// either one.
DatabasePath DailyMissionsPath(bool isWeekly) {
    return PlayerPath() / (isWeekly ? "weeklyMissions" : "dailyMissions");
}

}  // namespace

void SaveMissionId(int missionPosition, int missionId) {
    SaveMissionField(missionPosition, "missionId", missionId);
}

void SaveMissionType(int missionPosition, MissionType type) {
    SaveMissionField(missionPosition, "missionType", type);
}

void SaveMissionRewardType(int missionPosition, MissionRewardType type) {
    SaveMissionField(missionPosition, "missionRewardType", type);
}

void SaveMissionRewardAmount(int missionPosition, double amount) {
    SaveMissionField(missionPosition, "missionRewardAmount", amount);
}

void SaveMissionProgress(int missionPosition, double progress) {
    SaveMissionField(missionPosition, "missionProgress", progress);
}

void SaveMissionGoal(int missionPosition, double goal) {
    SaveMissionField(missionPosition, "missionGoal", goal);
}

void SaveMissionBuildingID(int missionPosition, int buildingID) {
    SaveMissionField(missionPosition, "buildingID", buildingID);
}

void SaveMissionStarted(int missionId, bool started) {
    SaveMissionField(missionId, "started", started);
}

void SaveMissionFinished(int missionId, bool finished) {
    SaveMissionField(missionId, "finished", finished);
}

void SaveSafeMissionCounter(int counter) {
    SaveValue(usersPath, counter, "safeMissionCounter");
}

void SaveNewDailyMissions(bool isWeekly, std::string json) {
    // Writes the parent of the timestamp, the tiers and the final claim. Setting a node replaces
    // all that is below it, so separate writes to fields of the new set must come after this one.
    SaveRawJsonWithoutPlayerId(DailyMissionsPath(isWeekly), std::move(json));
}

void SaveDailyMissionTimestamp(bool isWeekly) {
    SaveTimestampWithoutPlayerId(DailyMissionsPath(isWeekly) / "timestamp");
}

void SaveDailyMissionProgress(bool isWeekly, int missionTier, int progress) {
    // Weekly tier 2 with progress 30 stores 30 at weeklyMissions/2/missionProgress.
    SaveValueWithoutPlayerId(DailyMissionsPath(isWeekly) / missionTier / "missionProgress",
                             progress);
}

void SaveDailyMissionRewardClaimed(bool isWeekly, int missionTier) {
    SaveValueWithoutPlayerId(DailyMissionsPath(isWeekly) / missionTier / "rewardClaimed", true);
}

void SaveDailyMissionFinalRewardClaimed(bool isWeekly, bool claimed) {
    // The same field name as a tier's claim, but one level higher, beside the tiers. Unlike those,
    // it can also be set back to false.
    SaveValueWithoutPlayerId(DailyMissionsPath(isWeekly) / "rewardClaimed", claimed);
}

void SaveHadJoinDiscordDailyMission(bool had) {
    SaveValue(usersPath, had, "hadJoinDiscordDailyMission");
}

void SaveTutorialGiftsDue(int count) {
    // The name spans two levels, so the tutorial's progress beside it is untouched.
    SaveValue(usersPath, count, "tutorial/giftsDue");
}

void SaveTutorialProgress(int progress) {
    SaveValue(usersPath, progress, "tutorial/progress");
}

void SaveGoonSideHustle(int hustleId, std::string json) {
    SaveRawJsonWithoutPlayerId(PlayerPath() / "goonSideHustles" / hustleId, std::move(json));
}

void SaveTrophyRoadRewardClaimed(int mmr) {
    // The rating is the key and true only marks it, so claiming the same step again changes
    // nothing.
    SaveValueWithoutPlayerId(PlayerPath() / "trophyRoadRewardClaimed" / mmr, true);
}

void DeleteMail(std::string_view mailId) {
    DeleteValue(PlayerPath() / "mail" / mailId);
}

}  // namespace game::RealtimeSaveManager
