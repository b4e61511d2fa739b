/*
 * Writes single fields of the player's private node, so that a change to one goon, item, building
 * or team leaves its neighbours alone. Most savers go through SaveField, while random events,
 * their candidates and the duplicate counts have paths of another shape. Nothing is cached here,
 * and paths are built from PLAYER_ID at the time of the call, so the player must be signed in
 * first. The tasks of the writes are dropped, so a caller does not hear of a failure.
 */
#include "game/cloud/gateway/collection_saves.h"

#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/profile_saves.h"
#include "game/core/profile/player_profile_manager.h"

namespace game::RealtimeSaveManager {
namespace {

constexpr int DEFENSE_TEAM_ID = 0;

// SaveBuildingLevel(3, 7), for instance, sets Users/<player id>/buildings/7/level to 3.
void SaveField(std::string_view list, int id, std::string_view field,
               const services::Value& value) {
    SaveValueWithoutPlayerId(PlayerPath() / list / id / field, value);
}

DatabasePath CandidatePath(std::uint64_t uniqueId) {
    // The id goes in as text because the integer form of / takes a signed 64-bit number, which
    // would turn ids from 2^63 up into negative keys.
    return PlayerPath() / "randomEventCandidates" / std::to_string(uniqueId);
}

}  // namespace

void SaveBuildingLevel(int level, int buildingId) {
    SaveField("buildings", buildingId, "level", level);
}

void SaveAssignedGoon(std::string_view assignedGoon, int buildingId) {
    SaveField("buildings", buildingId, "assignedGoon", assignedGoon);
}

void SaveUncollectedCash(double cash, int buildingId) {
    SaveField("buildings", buildingId, "uncollectedCash", cash);
}

std::string SaveRandomEvent(const RandomEventSaveData& event) {
    // The key is made before the write, so the caller has it at once, even if the write fails
    // later.
    const std::string key = NewKey();
    SaveRawJsonWithoutPlayerId(PlayerPath() / "randomEvents" / key, ToJson(event));
    return key;
}

void DeleteRandomEvent(std::string_view key) {
    DeleteValue(PlayerPath() / "randomEvents" / key);
}

void SaveRandomEventCandidate(std::uint64_t uniqueId, int counter) {
    SaveValueWithoutPlayerId(CandidatePath(uniqueId), counter);
}

void DeleteRandomEventCandidate(std::uint64_t uniqueId) {
    DeleteValue(CandidatePath(uniqueId));
}

void SaveGoonNumberOfCards(int numCards, int goonId) {
    SaveField("goons", goonId, "numCards", numCards);
}

void SaveGoonXp(int xp, int goonId) {
    SaveField("goons", goonId, "currXP", xp);
}

void SaveGoonStarLevelControl(int starLevel, int goonId) {
    SaveField("goons", goonId, "starLevelControl", starLevel);
}

void SaveGoonEssenceLevel(int essenceLevel, int goonId) {
    SaveField("goons", goonId, "essenceLevel", essenceLevel);
}

void SaveGoonName(std::string_view name, int goonId) {
    SaveField("goons", goonId, "goonName", name);
}

void SaveGoonOpened(bool opened, int goonId) {
    SaveField("goons", goonId, "opened", opened);
}

void SaveItemNumberOfCards(int numCards, int itemId) {
    SaveField("items", itemId, "numCards", numCards);
}

void SaveItemLevel(int level, int itemId) {
    SaveField("items", itemId, "level", level);
}

void SaveItemStarLevel(int starLevel, int itemId) {
    SaveField("items", itemId, "starLevel", starLevel);
}

void SaveItemOpened(bool opened, int itemId) {
    SaveField("items", itemId, "opened", opened);
}

void SaveItemGoonGameObjectName(std::string_view wearer, int itemId) {
    // An empty wearer removes the field, because the primitives store empty text as null.
    SaveField("items", itemId, "goonGameObjectName", wearer);
}

void SaveGoonDuplicates(int rarity, int amount) {
    // The amount replaces the stored count for this rarity; it is not added to it.
    SaveValueWithoutPlayerId(PlayerPath() / "duplicates" / "goons" / rarity, amount);
}

void SaveItemDuplicates(int rarity, int amount) {
    SaveValueWithoutPlayerId(PlayerPath() / "duplicates" / "items" / rarity, amount);
}

void SaveTeamName(std::string_view teamName, int teamId) {
    if (teamId != DEFENSE_TEAM_ID) {
        SaveField("teams", teamId, "teamName", teamName);
    }
}

void SaveTeamMembers(const std::vector<int>& members, int teamId) {
    if (teamId == DEFENSE_TEAM_ID) {
        // `members` is not used for this team. The team is taken from the profile in memory, so
        // that profile must hold the new members before this call.
        SavePlayerDefenseTeam(PlayerProfileManager::instance->ThisUser().defenseTeam);
    } else {
        SaveField("teams", teamId, "members", members);
    }
}

void SaveCompletedTheEssenceTutorial(bool completed) {
    // SaveValue inserts the player id itself, hence the bare root here instead of PlayerPath().
    SaveValue(usersPath, completed, "completedTheEssenceTutorial");
}

void SaveCompletedTheStarUpTutorial(bool completed) {
    SaveValue(usersPath, completed, "completedTheStarUpTutorial");
}

}  // namespace game::RealtimeSaveManager
