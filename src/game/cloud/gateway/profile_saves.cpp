/*
 * Publishes what others see of the player, mostly as single fields under the player's own node in
 * userProfilesPath. Names and numeric ids are stored a second time in shared indexes keyed by the
 * value itself, so that a holder can be found without searching the profiles. Fight results go to
 * counters shared by both sides of a fight. The code keeps no state and drops the tasks of nearly
 * all its writes, so it relies on the primitives to send them in call order and to log failures.
 */
#include "game/cloud/gateway/profile_saves.h"

#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/shop_saves.h"

namespace game::RealtimeSaveManager {
namespace {

// Stores both directions: the player's profile names the username, and the username's entry names
// the account, which ReadUsernameHolder looks up. The name becomes a path key here, so callers
// check it with IsValidKey first.
void ClaimUsername(std::string_view username) {
    SaveValue(userProfilesPath, username, "username");
    SaveOtherPlayerValue(takenUsernamesPath, PLAYER_ID, "firebaseId", username);
}

void UpdateFightScoreRatio(const DatabasePath& scores, const FightScoreKey& pair,
                           FightResult result) {
    // The addition is atomic, so both sides can report fights at the same time. A pair's first
    // result turns a missing counter from 0 into 1.
    UpdateIntegerValue(scores / pair.key / pair.Counter(result), 1);
}

}  // namespace

void SavePlayerId(std::int64_t userId) {
    // The id is stored as text in the profile, and the same text is the key of its reservation:
    // 1234 is reserved under "1234".
    const std::string id = std::to_string(userId);
    SaveValue(userProfilesPath, id, "userId");
    SaveOtherPlayerValue(takenUserIDsPath, PLAYER_ID, "firebaseId", id);
}

void SavePlayerUsername(std::string_view username) {
    if (IsValidKey(username)) {
        ClaimUsername(username);
        // Takes the promo code from the profile in memory, not from the database, so the code has
        // to be set there before the first naming.
        RegisterAffiliate();
    }
}

void SavePlayerUsername(std::string_view username, std::string_view oldUsername) {
    if (!IsValidKey(username)) {
        return;
    }
    // The old reservation goes before the new claim. If both names are equal, the reverse order
    // would delete the entry just written.
    if (IsValidKey(oldUsername)) {
        DeleteValue(takenUsernamesPath / oldUsername);
    }
    ClaimUsername(username);
}

void SavePlayerPromoCode(std::string_view code) {
    SaveValue(userProfilesPath, code, "promoCode");
}

void SavePlayerIcon(int icon) {
    SaveValue(userProfilesPath, icon, "playerIcon");
}

void SavePlayerCountry(std::string_view country) {
    SaveValue(userProfilesPath, country, "country");
    SaveValue(userProfilesPath, 0, "localRank");
}

void SavePlayerMissionLevel(int level) {
    SaveValue(userProfilesPath, level, "missionLevel");
}

void SavePlayerMissionSublevel(int sublevel) {
    SaveValue(userProfilesPath, sublevel, "missionSublevel");
}

void SavePlayerMissionTotalCount(int count) {
    SaveValue(userProfilesPath, count, "missionTotalCount");
}

engine::Task<> SaveVireResetDone() {
    return SaveValue(userProfilesPath, true, "vireResetDone");
}

void SavePlayerClubId(std::int64_t clubId) {
    SaveValue(userProfilesPath, clubId, "clubId");
}

void SavePlayerClubRole(ClubMemberRole role) {
    SaveValue(userProfilesPath, role, "clubRole");
}

void SavePlayerTotalContribution(int points) {
    SaveValue(userProfilesPath, points, "totalContribution");
}

void SavePlayerClubJoinRequests(const PlayerClubJoinRequestList& list) {
    // Kept with the private save under usersPath, unlike the neighbouring fields; the load reads
    // it back from there.
    SaveRawJsonValue(usersPath, ToJson(list), "playerClubJoinRequests");
}

void SavePlayerMMR(float mmr) {
    SaveValue(userProfilesPath, mmr, "MMR");
}

void SavePlayerGoonPower(float power) {
    SaveValue(userProfilesPath, power, "goonPower");
}

void SavePlayerDefenseTeam(const DefenseTeam& team) {
    SaveRawJsonValue(userProfilesPath, ToJson(team), "defenseTeam");
}

void SaveLastBeatenAndNotifiedTimestamp(std::string_view playerId) {
    // The path is built by hand because the profile belongs to another player, while SaveTimestamp
    // would insert PLAYER_ID.
    SaveTimestampWithoutPlayerId(userProfilesPath / playerId / "lastBeatenAndNotifiedTimestamp");
}

void SaveFightScoreRatio(std::string_view opponentId, FightResult fightResult) {
    if (IsValidKey(opponentId) && opponentId != "tutorialOpponent") {
        UpdateFightScoreRatio(fightScoresPath, FightScoreKey::OfPlayers(PLAYER_ID, opponentId),
                              fightResult);
    }
}

void SaveClubFightScoreRatio(std::int64_t playerClubId, std::int64_t opponentClubId,
                             FightResult fightResult) {
    // An id of 0 means no club. Clubs 7 and 9 are counted; 0 and 9, or 7 and 7, write nothing.
    if (playerClubId != 0 && opponentClubId != 0 && playerClubId != opponentClubId) {
        UpdateFightScoreRatio(clubFightScoresPath,
                              FightScoreKey::OfClubs(playerClubId, opponentClubId), fightResult);
    }
}

void SaveMessagingRegistrationToken(std::string_view token) {
    // The empty name puts the token directly at the player's key, with no field below it.
    SaveValue(messagingTokensPath, token, "");
}

void SaveDeviceModel(std::string_view deviceModel) {
    SaveValue(telemetryPath, deviceModel, "deviceModel");
}

void SaveBatteryConsumption(float consumption) {
    SaveValue(telemetryPath, consumption, "batteryConsumption");
}

}  // namespace game::RealtimeSaveManager
