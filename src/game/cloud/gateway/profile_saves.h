#pragma once

#include <cstdint>
#include <string_view>

#include "engine/tasks/task.h"
#include "game/cloud/records/fight_score.h"
#include "game/cloud/records/user.h"

// What others know of the player: the public profile, reserved names, fight scores and the device.
namespace game::RealtimeSaveManager {

// These three also reserve the id or name. A name that cannot be a key is not saved at all.
void SavePlayerId(std::int64_t userId);
// The first naming, which also registers the player with their promo code.
void SavePlayerUsername(std::string_view username);
void SavePlayerUsername(std::string_view username, std::string_view oldUsername);

void SavePlayerPromoCode(std::string_view code);
void SavePlayerIcon(int icon);
// Also resets the rank in the country's list.
void SavePlayerCountry(std::string_view country);

void SavePlayerMissionLevel(int level);
void SavePlayerMissionSublevel(int sublevel);
void SavePlayerMissionTotalCount(int count);
// Marks that a new game was started for this profile.
engine::Task<> SaveVireResetDone();

void SavePlayerClubId(std::int64_t clubId);
void SavePlayerClubRole(ClubMemberRole role);
void SavePlayerTotalContribution(int points);
void SavePlayerClubJoinRequests(const PlayerClubJoinRequestList& list);

void SavePlayerMMR(float mmr);
void SavePlayerGoonPower(float power);
void SavePlayerDefenseTeam(const DefenseTeam& team);
// On the beaten player's profile.
void SaveLastBeatenAndNotifiedTimestamp(std::string_view playerId);
// Fights against the tutorial's opponent, without two clubs or within one club are not counted.
void SaveFightScoreRatio(std::string_view opponentId, FightResult fightResult);
void SaveClubFightScoreRatio(std::int64_t playerClubId, std::int64_t opponentClubId,
                             FightResult fightResult);

void SaveMessagingRegistrationToken(std::string_view token);
void SaveDeviceModel(std::string_view deviceModel);
void SaveBatteryConsumption(float consumption);

}  // namespace game::RealtimeSaveManager
