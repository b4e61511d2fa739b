#pragma once

#include <set>

#include "game/prelude.h"
#include "game/progression/inbox/notification.h"
#include "services/database/reference.h"

namespace game {

class NotificationHolder;

// The inbox: city events, club news and attacks, a tab each. It listens for as long as the main
// scene lives, to the player's own notifications and to the join requests that they may answer.
class InGameNotificationsManager : public Component {
public:
    static inline Handle<InGameNotificationsManager> instance;

    using Component::Component;

    // An invited player may join whatever the club's rating and availability.
    std::set<std::int64_t> clubsYouWereInvitedTo;

    // With the number of unseen entries of each tab.
    Event<const Value::List&> OnUnseenChanged;

private:
    void OnCreated() override;
    void OnEnabled() override { SelectTab(NotificationType::Hustle); }

    // notifications_loaders.cpp: what comes in.
    void Listen();
    void UpdatePath();
    void ReceiveJoinRequests(const services::Snapshot& node);
    void ReceiveChange(const services::Snapshot& node);
    void CreateNotification(Notification notification);
    static void CheckIfMissionFinished(Notification& notification);

    void SelectTab(NotificationType tab);
    void Changed(NotificationType tab);
    void UpdateUnseenNotificationsText();
    NotificationList& ListOf(NotificationType tab);

    std::array<NotificationList, 3> notificationLists;
    NotificationType currentlySelectedTab = NotificationType::Hustle;

    std::int64_t reviewedClubId = 0;  // 0 while the player may answer no requests.
    services::Listener joinRequests;

    std::vector<Handle<NotificationHolder>> newHolders;
    std::vector<Handle<NotificationHolder>> oldHolders;
    ScrollView grid = Find<ScrollView>("grid");
    Object newEntries = Find("newEntries");
    Object oldEntries = Find("oldEntries");
    Object noNewNotificationsText = Find("noNewNotificationsText");
    Object noOldNotificationsText = Find("noOldNotificationsText");
};

}  // namespace game
