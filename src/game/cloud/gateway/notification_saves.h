#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "game/cloud/records/fight_score.h"
#include "game/cloud/records/notifications.h"

// What lands in players' inboxes, at UserNotifications/<recipient>.
namespace game::RealtimeSaveManager {

void SendPromotedNotification(std::string_view playerId, const std::string& clubRole);
void SendDemotedNotification(std::string_view playerId, const std::string& clubRole);
void SendInviteNotification(std::string_view playerId, std::int64_t clubId,
                            const std::string& clubName);
void SendKickedNotification(std::string_view playerId);
void SendRequestAcceptedNotification(std::string_view playerId, const std::string& clubName);
void SendLeaderChangedNotification(std::string_view playerId, const std::string& leaderUsername);
engine::Task<> SendDisbandedNotification(std::string_view playerId);

// Reads the club's member list, and tells its leader and co-leaders.
engine::Task<> SendSomeoneJoinedYourClubNotifications(std::int64_t clubId);
void SendClubMissionFinishedNotifications(const std::vector<ClubMember>& members,
                                          ClubMissionRewardType rewardType);

// Tells the opponent of an attack. `fightResult` is the player's own.
void SaveFightNotification(FightResult fightResult, std::string_view opponentId);
// Into the player's own inbox.
void SaveHustleNotification(const HustleNotification& notification);

void SaveHustleNotificationSeen(std::string_view notificationId);
// With a club id (in decimal) the notification is a request to join that club.
void SaveUserNotificationSeen(std::string_view notificationId, std::string_view clubId);
void SaveUserNotificationRetaliated(std::string_view notificationId);

}  // namespace game::RealtimeSaveManager
