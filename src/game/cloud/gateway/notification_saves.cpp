/*
 * Composes the news that players get and stores each piece under a new key in the recipient's
 * inbox; it also marks entries as seen or retaliated. Club news starts in ClubNews, gets its extra
 * fields from the sender and goes through SendNow, which has the server stamp it. Send skips the
 * stamp, and both end in Store. Most senders drop the task of the write, so a lost notification
 * does not disturb the action that caused it.
 */
#include "game/cloud/gateway/notification_saves.h"

#include <nlohmann/json.hpp>

#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/reads.h"
#include "game/core/profile/player_profile_manager.h"

namespace game::RealtimeSaveManager {
namespace {

using enum ClubNotificationType;
using enum NotificationPolarity;

// A new key is made on every call, so sending the same news twice leaves two entries in the inbox.
engine::Task<> Store(std::string_view playerId, std::string record) {
    return SaveRawJsonWithoutPlayerId(userNotificationsPath / playerId / NewKey(),
                                      std::move(record));
}

template <class Notification>
engine::Task<> Send(std::string_view playerId, const Notification& notification) {
    return Store(playerId, ToJson(notification));
}

// News of the moment is stamped by the server as it stores it. A club action may still be sending
// it while a reload has put up a game whose clock has not yet been told the server's time, or no
// game at all.
template <class Notification>
engine::Task<> SendNow(std::string_view playerId, const Notification& notification) {
    auto record = nlohmann::json::parse(ToJson(notification));
    // The double braces matter: a list holding one pair with a text first becomes the object
    // {".sv": "timestamp"}, which the database replaces by its own time. Single braces would make
    // an array of two texts.
    record["timestamp"] = {{".sv", "timestamp"}};
    return Store(playerId, record.dump());
}

// The whole sentence for the reader goes into `name`. Other fields keep their defaults, so a
// sender that needs a club id or a reward type sets it afterwards.
ClubNotification ClubNews(ClubNotificationType type, NotificationPolarity polarity,
                          std::string line) {
    ClubNotification news;
    news.clubNotificationType = type;
    news.polarity = polarity;
    news.name = std::move(line);
    return news;
}

// Turns the attacker's result into the recipient's view: the attacker's victory is bad news for
// the recipient, and what is neither a draw nor a victory is good news.
NotificationPolarity PolarityForOpponent(FightResult result) {
    if (result == FightResult::Draw) {
        return Neutral;
    }
    return result == FightResult::Victory ? Negative : Positive;
}

}  // namespace

void SendPromotedNotification(std::string_view playerId, const std::string& clubRole) {
    SendNow(playerId, ClubNews(Promoted, Positive,
                               "YOU'VE BEEN PROMOTED IN YOUR CLUB! YOUR NEW ROLE: " + clubRole));
}

void SendDemotedNotification(std::string_view playerId, const std::string& clubRole) {
    SendNow(playerId,
            ClubNews(Demoted, Negative, "YOU'VE BEEN DEMOTED :( YOUR NEW CLUB ROLE: " + clubRole));
}

void SendInviteNotification(std::string_view playerId, std::int64_t clubId,
                            const std::string& clubName) {
    ClubNotification invitation =
        ClubNews(Invited, Positive, "YOU'VE BEEN INVITED TO JOIN " + clubName);
    // No other club news here carries the club's id; the rest name the club in the text at most.
    invitation.clubId = clubId;
    SendNow(playerId, invitation);
}

void SendKickedNotification(std::string_view playerId) {
    SendNow(playerId, ClubNews(Kicked, Negative,
                               "YOU'VE BEEN KICKED FROM YOUR CLUB! :O HAVE YOU BEEN NAUGHTY?"));
}

void SendRequestAcceptedNotification(std::string_view playerId, const std::string& clubName) {
    SendNow(playerId, ClubNews(RequestAccepted, Positive,
                               "YOUR REQUEST TO JOIN " + clubName + " HAS BEEN ACCEPTED!"));
}

void SendLeaderChangedNotification(std::string_view playerId, const std::string& leaderUsername) {
    SendNow(playerId,
            ClubNews(LeaderChanged, Neutral, leaderUsername + " IS THE NEW LEADER OF YOUR CLUB!"));
}

engine::Task<> SendDisbandedNotification(std::string_view playerId) {
    return SendNow(
        playerId, ClubNews(ClubDisbanded, Negative, "YOUR CLUB HAS BEEN DISBANDED BY ITS LEADER!"));
}

engine::Task<> SendSomeoneJoinedYourClubNotifications(std::int64_t clubId) {
    // Copied, and the news composed, before the wait below: a fresh start may clear PLAYER_ID
    // while the members are being read. The reference to the username must not be used after that
    // wait either.
    const std::string sender = PLAYER_ID;
    const std::string& username = PlayerProfileManager::instance->ThisUser().username;
    const ClubNotification news =
        ClubNews(SomeoneJoinedYourClub, Positive, username + " JOINED YOUR CLUB!");
    const std::vector<ClubMember> members = co_await ReadClubMembers(clubId);
    for (const ClubMember& member : members) {
        // The comparison relies on ClubMemberRole listing the highest ranks first. The player who
        // joined is skipped.
        if (member.role <= ClubMemberRole::CoLeader && member.firebaseId != sender) {
            SendNow(member.firebaseId, news);
        }
    }
}

void SendClubMissionFinishedNotifications(const std::vector<ClubMember>& members,
                                          ClubMissionRewardType rewardType) {
    ClubNotification news = ClubNews(MissionFinished, Positive,
                                     "CONGRATULATIONS ON FINISHING YOUR CLUB MISSION!\nYOU GOT " +
                                         ClubMissionRewardTypeToString(rewardType));
    news.clubMissionRewardType = rewardType;
    for (const ClubMember& member : members) {
        // Everyone in the list is told, the player included if listed there.
        SendNow(member.firebaseId, news);
    }
}

void SaveFightNotification(FightResult fightResult, std::string_view opponentId) {
    const User& player = PlayerProfileManager::instance->ThisUser();
    FightNotification attack;
    attack.polarity = PolarityForOpponent(fightResult);
    // The record is written from the recipient's side, so the player who attacked appears as the
    // opponent.
    attack.opponentId = PLAYER_ID;
    attack.opponentUsername = player.username;
    attack.opponentCountry = player.country;
    SendNow(opponentId, attack);
}

void SaveHustleNotification(const HustleNotification& notification) {
    // Goes through Send, so the timestamp already in the record is kept, not replaced by the
    // server's.
    Send(PLAYER_ID, notification);
}

void SaveHustleNotificationSeen(std::string_view notificationId) {
    // The empty club id selects the player's own inbox.
    SaveUserNotificationSeen(notificationId, "");
}

void SaveUserNotificationSeen(std::string_view notificationId, std::string_view clubId) {
    // With club id "42" the flag lands in ClubJoinRequests/42/<notification id>/seen, and with an
    // empty one in UserNotifications/<player id>/<notification id>/seen.
    const DatabasePath list =
        clubId.empty() ? userNotificationsPath / PLAYER_ID : clubJoinRequestsPath / clubId;
    SaveValueWithoutPlayerId(list / notificationId / "seen", true);
}

void SaveUserNotificationRetaliated(std::string_view notificationId) {
    SaveValueWithoutPlayerId(userNotificationsPath / PLAYER_ID / notificationId / "retaliated",
                             true);
}

}  // namespace game::RealtimeSaveManager
