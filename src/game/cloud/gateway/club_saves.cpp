/*
 * Writes clubs and what belongs to them to the database: members, join requests, missions, chats,
 * shop mail and club fights. Functions that return a task let the caller wait for the write and
 * see it fail; the void ones start it and return at once. Several check the club id first and skip
 * the write when it is 0. Leaving and disbanding are built from the smaller writes, with their
 * order set by what must still be readable or must succeed first.
 */
#include "game/cloud/gateway/club_saves.h"

#include <fmt/format.h>

#include "game/cloud/gateway/notification_saves.h"
#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/reads.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/core/text/strings.h"

namespace game::RealtimeSaveManager {
namespace {

// Reports an id of 0 and returns false, so that the caller skips a write that would land under a
// club numbered 0. The writer's name goes into the report to tell the callers apart.
bool CheckClubId(std::string_view writer, std::int64_t clubId, std::string_view details = "") {
    if (clubId == 0) {
        ExceptionManager::SendOrangeError(fmt::format("{} - clubId_obscured is 0", writer),
                                          fmt::format("userId: {}{}", PLAYER_ID, details));
    }
    return clubId != 0;
}

bool CheckClub(std::string_view writer, const ClubFirebasePart& ownClub) {
    return CheckClubId(writer, ownClub.clubId,
                       fmt::format("\n\nclubId: {0}\n\nclubName: {1}\n\nclubName_obscured: {1}",
                                   ownClub.clubId, ownClub.clubName));
}

DatabasePath NodePath(std::string_view clubFightId, int nodeId) {
    return clubFightsPath / clubFightId / "nodes" / nodeId;
}

}  // namespace

engine::Task<> SaveClub(const ClubFirebasePart& club, const ClubFirebasePart& ownClub) {
    if (!CheckClub("SaveClub", ownClub)) {
        return {};
    }
    return SaveRawJsonWithoutPlayerId(clubsPath / club.clubId, ToJson(club));
}

engine::Task<> SaveClubEdit(ClubFirebasePart club) {
    const DatabasePath record = clubsPath / club.clubId;
    // Each field is written at its own path, so parts of the record not listed here, such as
    // clubRating, are left alone. SaveClub writes the record as a whole instead. As these are
    // separate writes, one may fail after others have landed.
    return AllSucceed({
        SaveValueWithoutPlayerId(record / "clubName", club.clubName),
        SaveValueWithoutPlayerId(record / "clubMessage", club.clubMessage),
        SaveValueWithoutPlayerId(record / "minMMR", club.minMMR),
        SaveValueWithoutPlayerId(record / "clubAvailability", club.clubAvailability),
        SaveRawJsonWithoutPlayerId(record / "clubEmblemIndexes", ToJson(club.clubEmblemIndexes)),
        SaveValueWithoutPlayerId(record / "clubMemberCount", 0),
        SaveValueWithoutPlayerId(record / "localRank", 0),
        SaveValueWithoutPlayerId(record / "globalRank", 0),
    });
}

engine::Task<> DisbandClub(std::int64_t clubId) {
    // The profiles are read before the club is marked as deleted, and they are needed afterwards
    // to release the members. If the mark fails, the exception ends the function here and nobody
    // is released from a club that still stands.
    const std::vector<User> members =
        co_await ReadClubProfiles(clubId, co_await ReadClubMembers(clubId));
    co_await DeleteClub(clubId);
    co_await ReleaseDisbandedMembers(members);
}

engine::Task<> ReleaseDisbandedMembers(const std::vector<User>& members) {
    std::vector<engine::Task<>> writes;
    for (const User& member : members) {
        // The player who disbands is left out and gets neither a notice nor a profile change from
        // here. A club of five that includes the player makes eight writes, two for each of the
        // other four.
        if (member.firebaseId != PLAYER_ID) {
            writes.push_back(ReleaseFromClub(member.firebaseId));
            writes.push_back(SendDisbandedNotification(member.firebaseId));
        }
    }
    return AllSucceed(writes);
}

engine::Task<> LeaveToSuccessor(std::int64_t clubId, const User& successor,
                                const std::vector<User>& members) {
    // The notices are started but not waited for; the returned task covers only the player's own
    // removal. The successor hears of the promotion and the rest of the new leader, so nobody gets
    // both. No role is written here.
    SendPromotedNotification(successor.firebaseId, Strings::Leader());
    for (const User& member : members) {
        if (member.firebaseId != PLAYER_ID && member.firebaseId != successor.firebaseId) {
            SendLeaderChangedNotification(member.firebaseId, successor.username);
        }
    }
    return DeleteClubMember(clubId, PLAYER_ID);
}

engine::Task<> DeleteClub(std::int64_t clubId) {
    // The club's record stays in place and only gains this mark, so code that reads clubs has to
    // look for it.
    return SaveValueWithoutPlayerId(clubsPath / clubId / "DELETED", " BY THE LEADER");
}

void IncreaseClubRating(std::int64_t clubId, float ratingGained) {
    // A player without a club is a normal case here, so an id of 0 is passed over without a
    // report.
    if (clubId != 0) {
        UpdateClubRating(clubsPath / clubId / "clubRating", ratingGained);
    }
}

engine::Task<> SaveClubMember(std::int64_t clubId, std::string_view memberUid,
                              ClubMemberRole role) {
    if (!CheckClubId("SaveClubMember", clubId)) {
        return {};
    }
    // The role is the whole value stored under the member's id, so saving an existing member again
    // changes the role and adds no second entry.
    return SaveValueWithoutPlayerId(clubMembersPath / clubId / memberUid, role);
}

// Takes the id by value, as a coroutine can outlive the caller's string. SaveClubMember can take a
// view because it is no coroutine and builds its path before it returns.
engine::Task<> DeleteClubMember(std::int64_t clubId, std::string memberUid) {
    if (CheckClubId("DeleteClubMember", clubId)) {
        co_await DeleteValue(clubMembersPath / clubId / memberUid);
    }
}

engine::Task<> SaveUserClubId(const User& user) {
    // Writes to the profile of the user passed in, who need not be the player on this device.
    return SaveOtherPlayerValue(userProfilesPath, user.clubId, "clubId", user.firebaseId);
}

engine::Task<> SaveUserClubRole(const User& user) {
    return SaveOtherPlayerValue(userProfilesPath, user.clubRole, "clubRole", user.firebaseId);
}

engine::Task<> ReleaseFromClub(std::string memberUid) {
    // clubId is left at its default, and the role is set back to Member so that a former leader
    // does not carry the rank into the next club.
    const User freed{.firebaseId = std::move(memberUid), .clubRole = ClubMemberRole::Member};
    return AllSucceed({SaveUserClubId(freed), SaveUserClubRole(freed)});
}

void SaveClubJoinRequest(std::int64_t clubId, const ClubNotification& notification) {
    if (CheckClubId("SaveClubJoinRequest", clubId)) {
        SaveRawJsonWithoutPlayerId(clubJoinRequestsPath / clubId / NewKey(), ToJson(notification));
    }
}

void DeleteClubJoinRequestNotification(std::int64_t clubId, std::string_view notificationId) {
    if (CheckClubId("DeleteClubJoinRequestNotification", clubId)) {
        // notificationId has to be the key that the request was stored under, not an id of the
        // player who asked.
        DeleteValue(clubJoinRequestsPath / clubId / notificationId);
    }
}

engine::Task<> SaveClubMission(std::int64_t clubId, int missionId,
                               ClubMissionFirebasePart mission) {
    if (CheckClubId("SaveClubMission", clubId)) {
        // Replaces the whole mission record, its progress included, whereas
        // SaveClubMissionProgress touches only that one number.
        co_await SaveRawJsonWithoutPlayerId(clubMissionsPath / clubId / missionId, ToJson(mission));
    }
}

void SaveClubMissionProgress(std::int64_t clubId, int missionId, int progress) {
    if (CheckClubId("SaveClubMissionProgress", clubId)) {
        SaveValueWithoutPlayerId(clubMissionsPath / clubId / missionId / "missionProgress",
                                 progress);
    }
}

engine::Task<std::string> SaveClubChatMessage(std::int64_t clubId, std::string messageJson) {
    return SaveValueWithFirebaseKey(clubChatsPath / clubId / "messages", std::move(messageJson));
}

void SaveClubChatMessageSeen(std::int64_t clubId, std::string_view messageId) {
    // Holds one entry per player, so each newly seen message replaces the one before it.
    SaveValueWithoutPlayerId(clubChatsPath / clubId / "seen" / PLAYER_ID, messageId);
}

engine::Task<> SaveClubShopMail(std::int64_t clubId, MailLoad mail) {
    // Stamped on the function's own copy, so the mail carries this player's id whatever the caller
    // filled in.
    mail.playerId = PLAYER_ID;
    return SaveRawJsonWithoutPlayerId(clubShopPurchasesPath / clubId / NewKey(),
                                      ToJson(std::move(mail)));
}

void SaveClubFightNodeClub1Possession(std::string_view clubFightId, int nodeId, int possession) {
    // Possession and owner are separate children of the node, so saving one leaves the others as
    // they are.
    SaveValueWithoutPlayerId(NodePath(clubFightId, nodeId) / "club1Possession", possession);
}

void SaveClubFightNodeNeutralPossession(std::string_view clubFightId, int nodeId, int possession) {
    SaveValueWithoutPlayerId(NodePath(clubFightId, nodeId) / "neutralPossession", possession);
}

void SaveClubFightNodeOwner(std::string_view clubFightId, int nodeId, int nodeOwner) {
    SaveValueWithoutPlayerId(NodePath(clubFightId, nodeId) / "nodeOwner", nodeOwner);
}

void SaveClubFightWon(std::string_view clubFightId, ClubFightResult result) {
    SaveValueWithoutPlayerId(clubFightsPath / clubFightId / "result", result);
}

void AddToTheClubFightContributionList(std::string_view clubFightId, std::int64_t clubId,
                                       int amount) {
    // Each player has an entry of their own under the club, so members who contribute at the same
    // time do not overwrite one another.
    UpdateIntegerValue(clubFightsPath / clubFightId / "contributionLists" / clubId / PLAYER_ID,
                       amount);
}

}  // namespace game::RealtimeSaveManager
