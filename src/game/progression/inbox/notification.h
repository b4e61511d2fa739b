#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "game/cloud/records/notifications.h"

namespace services {
class Snapshot;
}

namespace game {

// One entry of the inbox, of whichever kind.
class Notification {
public:
    using Record = std::variant<HustleNotification, ClubNotification, FightNotification>;

    // Other players write these nodes, so anything may be in them. A node that is no record gives
    // nothing, nor does a join request outside a club's list or anything else inside it.
    static std::optional<Notification> ReadOwn(const services::Snapshot& node);
    static std::optional<Notification> ReadJoinRequest(const services::Snapshot& node);

    explicit Notification(Record record) : record(std::move(record)) {}

    // The fields that all kinds have.
    const DovizizezAdadudiravar* operator->() const;

    // Null for another kind.
    const ClubNotification* Club() const { return std::get_if<ClubNotification>(&record); }
    const FightNotification* Fight() const { return std::get_if<FightNotification>(&record); }
    bool Is(ClubNotificationType kind) const;

    // Its place among the icons of its tab; not always a valid one.
    int SpriteIndex() const;

    void SaveSeen();

private:
    Record record;
};

// The newest entries of one tab, oldest first. Those of equal age keep the order of their arrival.
class NotificationList {
public:
    static constexpr std::size_t CAPACITY = 25;

    // False when it is held already, or is too old to be kept.
    bool Add(Notification notification);
    Notification* Find(std::string_view id);
    int UnseenCount() const;

    std::vector<Notification> notifications;
};

}  // namespace game
