#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "game/cloud/records/club_records.h"
#include "game/cloud/records/notifications.h"
#include "game/cloud/records/purchase_records.h"
#include "game/cloud/records/user.h"

// The trees that a club's members share. Club id 0 is no club: the writers of records, members,
// requests and missions report it as a data fault and write nothing. `ownClub` is the record of the
// player's own club view.
namespace game::RealtimeSaveManager {

engine::Task<> SaveClub(const ClubFirebasePart& club, const ClubFirebasePart& ownClub);
// Writes what the leader can edit and takes the ranks away. The rating is left to the members.
engine::Task<> SaveClubEdit(ClubFirebasePart club);
// Marks the club as disbanded, and releases and tells every member but the player.
engine::Task<> DisbandClub(std::int64_t clubId);
// What a disbanding does once the club is marked: `members` are the profiles that still name it.
engine::Task<> ReleaseDisbandedMembers(const std::vector<User>& members);
// What a hand-over does once the successor leads: the news to the successor and to `members`, and
// then the player's own entry goes.
engine::Task<> LeaveToSuccessor(std::int64_t clubId, const User& successor,
                                const std::vector<User>& members);
// Marks the club as disbanded. Its record and its member list stay.
engine::Task<> DeleteClub(std::int64_t clubId);
void IncreaseClubRating(std::int64_t clubId, float ratingGained);

engine::Task<> SaveClubMember(std::int64_t clubId, std::string_view memberUid, ClubMemberRole role);
engine::Task<> DeleteClubMember(std::int64_t clubId, std::string memberUid);
// Write the club id or role of `user` into that player's profile.
engine::Task<> SaveUserClubId(const User& user);
engine::Task<> SaveUserClubRole(const User& user);
// Both at once, to say that the player is in no club.
engine::Task<> ReleaseFromClub(std::string memberUid);

void SaveClubJoinRequest(std::int64_t clubId, const ClubNotification& notification);
void DeleteClubJoinRequestNotification(std::int64_t clubId, std::string_view notificationId);

engine::Task<> SaveClubMission(std::int64_t clubId, int missionId, ClubMissionFirebasePart mission);
void SaveClubMissionProgress(std::int64_t clubId, int missionId, int progress);

// Club id 1 is the global room. Yields the message's key.
engine::Task<std::string> SaveClubChatMessage(std::int64_t clubId, std::string messageJson);
void SaveClubChatMessageSeen(std::int64_t clubId, std::string_view messageId);
// The player is filled in as the sender.
engine::Task<> SaveClubShopMail(std::int64_t clubId, MailLoad mail);

void SaveClubFightNodeClub1Possession(std::string_view clubFightId, int nodeId, int possession);
void SaveClubFightNodeNeutralPossession(std::string_view clubFightId, int nodeId, int possession);
void SaveClubFightNodeOwner(std::string_view clubFightId, int nodeId, int nodeOwner);
void SaveClubFightWon(std::string_view clubFightId, ClubFightResult result);
void AddToTheClubFightContributionList(std::string_view clubFightId, std::int64_t clubId,
                                       int amount);

}  // namespace game::RealtimeSaveManager
