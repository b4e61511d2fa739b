/*
 * Turns database nodes into inbox entries and keeps each tab's entries in a short sorted list. A
 * read picks the record kind from the node's type, and the entry then answers for that kind
 * through the variant: its shared fields, its icon, and where its seen flag is saved. The list
 * orders entries by timestamp, refuses an id it holds, and sheds its oldest once past capacity.
 */
#include "game/progression/inbox/notification.h"

#include <algorithm>

#include "game/cloud/gateway/notification_saves.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/strings.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

template <class Kind>
Kind ReadAs(const services::Snapshot& node) {
    auto record = FromJson<Kind>(node.RawJson());
    // The id and the type are set last so that they replace whatever the JSON says: the id is the
    // node's key, and the type is the one a fresh Kind carries. The tab is chosen by that type, so
    // it must fit the record.
    record.id = node.Key();
    record.type = Kind().type;
    return record;
}

// Worded by the reader, so that it is in the reader's language.
std::string LineOf(const FightNotification& attack) {
    const auto outcome = attack.polarity == NotificationPolarity::Positive   ? Strings::YouWon
                         : attack.polarity == NotificationPolarity::Negative ? Strings::YouLost
                                                                             : Strings::ItWasADraw;
    return fmt::format("{} {} {}", attack.opponentUsername, Strings::AttackedYou(), outcome());
}

}  // namespace

std::optional<Notification> Notification::ReadOwn(const services::Snapshot& node) {
    if (!node.HasChild("type")) {
        return std::nullopt;
    }
    const std::string type = node.Child("type").Text();
    if (type == "2") {
        auto attack = ReadAs<FightNotification>(node);
        attack.name = LineOf(attack);
        return Notification(attack);
    }
    // Any text but "1" and "2", such as "7", is read as a hustle entry.
    if (type != "1") {
        return Notification(ReadAs<HustleNotification>(node));
    }
    const Notification news(ReadAs<ClubNotification>(node));
    return news.Is(ClubNotificationType::Requested) ? std::nullopt : std::optional(news);
}

std::optional<Notification> Notification::ReadJoinRequest(const services::Snapshot& node) {
    const Notification request(ReadAs<ClubNotification>(node));
    return request.Is(ClubNotificationType::Requested) ? std::optional(request) : std::nullopt;
}

const DovizizezAdadudiravar* Notification::operator->() const {
    // The address points into this entry's own record, so it lasts no longer than the entry stays
    // in place.
    return std::visit([](const DovizizezAdadudiravar& base) { return &base; }, record);
}

bool Notification::Is(ClubNotificationType kind) const {
    return Club() && Club()->clubNotificationType == kind;
}

int Notification::SpriteIndex() const {
    if (Club()) {
        return static_cast<int>(Club()->clubNotificationType);
    }
    if (Fight()) {
        return static_cast<int>(Fight()->polarity);
    }
    return static_cast<int>(std::get<HustleNotification>(record).hustleNotificationType);
}

void Notification::SaveSeen() {
    // The exchange sets the flag here and gives back the old one, so a second call saves nothing.
    // The tutorial opponent's entry is marked in memory but not written.
    const bool seenBefore = std::visit(
        [](DovizizezAdadudiravar& base) { return std::exchange(base.seen, true); }, record);
    if (seenBefore || (Fight() && Fight()->opponentId == "tutorialOpponent")) {
        return;
    }
    const std::string& id = (*this)->id;
    if (Is(ClubNotificationType::Requested)) {
        RealtimeSaveManager::SaveUserNotificationSeen(
            id, std::to_string(PlayerProfileManager::instance->ClubId()));
    } else if (Club() || Fight()) {
        RealtimeSaveManager::SaveUserNotificationSeen(id, "");
    } else {
        RealtimeSaveManager::SaveHustleNotificationSeen(id);
    }
}

bool NotificationList::Add(Notification notification) {
    // Copied, since the entry is moved away before the last lookup.
    const std::string id = notification->id;
    if (Find(id)) {
        return false;
    }
    const auto timestampOf = [](const Notification& held) { return held->timestamp; };
    // Past all entries of the same age: with 10, 20, 20 held, a new 20 goes last.
    const auto place =
        std::ranges::upper_bound(notifications, notification->timestamp, {}, timestampOf);
    notifications.insert(place, std::move(notification));
    // A newcomer older than all 25 lands in front and is the one erased, so the final Find gives
    // null and Add returns false.
    if (notifications.size() > CAPACITY) {
        notifications.erase(notifications.begin());
    }
    return Find(id) != nullptr;
}

// The pointer is good until the next insert or erase.
Notification* NotificationList::Find(std::string_view id) {
    const auto found = std::ranges::find_if(
        notifications, [id](const Notification& held) { return held->id == id; });
    return found == notifications.end() ? nullptr : &*found;
}

int NotificationList::UnseenCount() const {
    return static_cast<int>(
        std::ranges::count_if(notifications, [](const Notification& held) { return !held->seen; }));
}

}  // namespace game
