/*
 * Checks how stored notifications are read into typed objects, and how the list that holds them
 * drops repeats and keeps a limited number of the newest.
 */
#include "game/progression/inbox/notification.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "services/database/snapshot.h"

namespace game {
namespace {

services::Snapshot Node(const char* json) {
    // Each node has the same key, "key", which the reading must prefer to an id stored inside.
    return {"key", nlohmann::json::parse(json)};
}

Notification Event(int id, std::int64_t timestamp) {
    HustleNotification event;
    event.id = std::to_string(id);
    event.timestamp = timestamp;
    return Notification(event);
}

TEST(Notification, AnUnknownTypeIsACityEventUnderItsOwnKey) {
    const auto read = Notification::ReadOwn(Node(R"({"type": 7, "id": "other", "name": "HI"})"));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->type, NotificationType::Hustle);
    EXPECT_EQ((*read)->id, "key");
    EXPECT_FALSE(Notification::ReadOwn(Node(R"({"seen": true})")));
}

TEST(Notification, JoinRequestsComeFromTheClubsListOnly) {
    // The clubNotificationType decides here: the stored type 2 still gives a Club notification.
    const auto request = Node(R"({"type": 2, "clubNotificationType": 4})");
    EXPECT_EQ(Notification::ReadJoinRequest(request).value()->type, NotificationType::Club);
    EXPECT_FALSE(Notification::ReadJoinRequest(Node(R"({"seen": true})")));
    EXPECT_FALSE(Notification::ReadJoinRequest(Node(R"({"type": 1, "clubNotificationType": 7})")));
    EXPECT_FALSE(Notification::ReadOwn(Node(R"({"type": 1, "clubNotificationType": 4})")));
}

TEST(NotificationList, KeepsTheNewestOnceEachAndTiesInTheOrderOfArrival) {
    NotificationList list;
    for (int id = 0; id < 30; ++id) {
        // Ids share timestamps in pairs: 0 and 1 get 100, 2 and 3 get 101.
        EXPECT_TRUE(list.Add(Event(id, 100 + id / 2)));
    }
    // Id 29 is still held, so a newer time does not let it in again. Id 0 was pushed out, and at
    // 100 it is older than what is left.
    EXPECT_FALSE(list.Add(Event(29, 500)));
    EXPECT_FALSE(list.Add(Event(0, 100)));

    ASSERT_EQ(list.UnseenCount(), 25);
    // Of 30 events 25 stay, from id 5. Ids 4 and 5 share the time 102, and the earlier arrival
    // goes first.
    for (int id = 5; const Notification& held : list.notifications) {
        EXPECT_EQ(held->id, std::to_string(id++));
    }
}

}  // namespace
}  // namespace game
