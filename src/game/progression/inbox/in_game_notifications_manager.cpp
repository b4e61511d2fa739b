/*
 * Runs the inbox, whose entries are split by tab and, within a tab, into new and old. Selecting a
 * tab lists its entries and marks them as seen, then recounts what is unseen on each tab. The
 * counts go to the inbox itself and, through OnUnseenChanged, to the button that opens it. Both
 * sides begin to listen only once loading is done.
 */
#include "game/progression/inbox/in_game_notifications_manager.h"

#include "game/cloud/load/load_manager.h"
#include "game/goons/lists/row_pool.h"
#include "game/progression/inbox/notification_holder.h"

namespace game {
namespace {

// Opens the inbox from the city, and shows how much is new in it.
class InboxButton : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [] { InGameNotificationsManager::instance->SetActive(true); });
        LoadManager::WhenLoaded(this, [this] {
            InGameNotificationsManager::instance->OnUnseenChanged.Add(
                this, [this](const Value::List& counts) { Self().Set("unseen", counts); });
        });
    }
};

}  // namespace

void InGameNotificationsManager::OnCreated() {
    using enum NotificationType;
    for (const auto& [name, tab] :
         {std::pair{"hustleButton", Hustle}, std::pair{"clubButton", Club},
          std::pair{"fightButton", Fight}}) {
        Find<Button>(name).OnClick(this, [this, tab] {
            SelectTab(tab);
            // Scrolls here and not in SelectTab, so that a refresh through Changed does not send
            // the reader back to the top.
            grid.ScrollTo(0);
        });
    }
    Find<Button>("inboxCloseButton").OnClick(this, [this] { SetActive(false); });
    LoadManager::WhenLoaded(this, [this] { Listen(); });
}

// An entry is listed as new the first time that it is shown, and counts as seen from then on.
void InGameNotificationsManager::SelectTab(NotificationType tab) {
    currentlySelectedTab = tab;
    Self().Set("tab", tab);

    std::vector<Notification> unseen;
    std::vector<Notification> seen;
    for (Notification& notification : ListOf(tab).notifications) {
        auto& section = notification->seen ? seen : unseen;
        // Inserting at the front reverses the list: entries A, B, C are shown as C, B, A. The
        // section is chosen before SaveSeen, or no entry would ever be listed as new.
        section.insert(section.begin(), notification);
        notification.SaveSeen();
    }
    const auto show = [](NotificationHolder& holder, const Notification& notification) {
        holder.SetNotification(notification);
    };
    FillRows(newHolders, "NotificationRow", newEntries, unseen, show);
    FillRows(oldHolders, "NotificationRow", oldEntries, seen, show);
    noNewNotificationsText.SetActive(unseen.empty());
    noOldNotificationsText.SetActive(seen.empty());
    UpdateUnseenNotificationsText();
}

void InGameNotificationsManager::Changed(NotificationType tab) {
    // An entry that arrives on the open tab is shown, and so seen, at once; on another tab or in a
    // closed inbox it only raises the count.
    if (IsActiveInHierarchy() && tab == currentlySelectedTab) {
        SelectTab(tab);
    } else {
        UpdateUnseenNotificationsText();
    }
}

void InGameNotificationsManager::UpdateUnseenNotificationsText() {
    Value::List counts;
    // The counts follow the order of the lists, which is the numeric order of NotificationType
    // that ListOf relies on.
    for (const NotificationList& list : notificationLists) {
        counts.emplace_back(list.UnseenCount());
    }
    Self().Set("unseen", counts);
    OnUnseenChanged.Raise(counts);
}

NotificationList& InGameNotificationsManager::ListOf(NotificationType tab) {
    return notificationLists.at(static_cast<std::size_t>(tab));
}

REGISTER_COMPONENT(InGameNotificationsManager);
REGISTER_COMPONENT(InboxButton);

}  // namespace game
