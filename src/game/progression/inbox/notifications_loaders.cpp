/*
 * Feeds the inbox from two database sources: the player's own notifications and the join requests
 * of the club they review for. Listen subscribes to the first and lets UpdatePath move the second
 * whenever the player's club or role changes. New entries of the first pass through
 * CreateNotification, which settles finished missions and notes invites, while requests go
 * straight to the Club tab's list. A tab is reported as changed only when its list really differs.
 */
#include "game/cloud/gateway/paths.h"
#include "game/clubs/missions/club_mission_popups.h"
#include "game/clubs/missions/club_mission_rules.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/progression/inbox/in_game_notifications_manager.h"
#include "game/progression/inbox/reviews.h"

namespace game {

using namespace RealtimeSaveManager;
using services::Snapshot;

void InGameNotificationsManager::Listen() {
    const services::Reference own = (userNotificationsPath / PLAYER_ID).Ref();
    own.OnChildAdded(this, [this](const Snapshot& node) {
        if (auto notification = Notification::ReadOwn(node)) {
            CreateNotification(std::move(*notification));
        }
    });
    own.OnChildChanged(this, [this](const Snapshot& node) { ReceiveChange(node); });

    UpdatePath();
    PlayerProfileManager::instance->OnAppearanceChanged.Add(this, [this] { UpdatePath(); });
}

// Follows the player from club to club, and from role to role.
void InGameNotificationsManager::UpdatePath() {
    const std::int64_t clubId = ReviewedClubId(PlayerProfileManager::instance->ThisUser());
    // Appearance changes that leave the reviewed club alone stop here, which keeps the running
    // listener.
    if (std::exchange(reviewedClubId, clubId) == clubId) {
        return;
    }
    joinRequests.Remove();
    // An empty snapshot knows none of the held requests, so the old club's all leave: moving from
    // club 5 to 7 clears 5's before 7's arrive.
    ReceiveJoinRequests({});
    if (clubId != 0) {
        joinRequests = (clubJoinRequestsPath / clubId).Ref().OnValue(this, [this](const auto& all) {
            ReceiveJoinRequests(all);
        });
    }
}

// Every change brings all requests again. Those that are gone have been answered.
void InGameNotificationsManager::ReceiveJoinRequests(const Snapshot& node) {
    NotificationList& list = ListOf(NotificationType::Club);
    bool changed = 0 < std::erase_if(list.notifications, [&node](const Notification& held) {
                       return held.Is(ClubNotificationType::Requested) &&
                              !Notification::ReadJoinRequest(node.Child(held->id));
                   });
    for (const Snapshot& child : node.Children()) {
        if (auto request = Notification::ReadJoinRequest(child)) {
            // Add refuses ids already held, so those keep their seen flag. With A and B held and B
            // and C sent, A goes, C comes, and the tab changes once.
            changed |= list.Add(std::move(*request));
        }
    }
    if (changed) {
        Changed(NotificationType::Club);
    }
}

// The fight saves that revenge was taken, and this is how the entry hears of it.
void InGameNotificationsManager::ReceiveChange(const Snapshot& node) {
    const auto now = Notification::ReadOwn(node);
    Notification* held = ListOf(NotificationType::Fight).Find(node.Key());
    // A change of the seen flag alone, such as the one SaveSeen writes, is passed over.
    if (held && now && now->Fight() && now->Fight()->retaliated != held->Fight()->retaliated) {
        *held = *now;
        Changed(NotificationType::Fight);
    }
}

void InGameNotificationsManager::CreateNotification(Notification notification) {
    // Before Add, so that a paid mission enters the list as seen and isn't counted.
    CheckIfMissionFinished(notification);
    if (notification.Is(ClubNotificationType::Invited)) {
        clubsYouWereInvitedTo.insert(notification.Club()->clubId);
    }
    // Read before the entry is moved away.
    const NotificationType tab = notification->type;
    if (ListOf(tab).Add(std::move(notification))) {
        Changed(tab);
    }
}

// The seen flag is the receipt: it is saved together with the reward.
void InGameNotificationsManager::CheckIfMissionFinished(Notification& notification) {
    if (!notification.Is(ClubNotificationType::MissionFinished) || notification->seen) {
        return;
    }
    notification.SaveSeen();
    const ClubMissionRewardType reward = notification.Club()->clubMissionRewardType;
    ClubMissionRules::RewardOf(reward).GiveReward();
    CreatePanel::ClubMissionFinished(reward);
}

}  // namespace game
