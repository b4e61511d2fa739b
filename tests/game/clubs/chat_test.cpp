/*
 * Checks three pieces of the club chat apart from any screen: the JSON of a message, the badge for
 * unseen messages and the limit on messages per minute.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/clubs/chat/club_message_timer.h"
#include "game/clubs/chat/message.h"

namespace game {
namespace {

TEST(Chat, TypedTextCannotAddKeysToItsRecord) {
    // Written unescaped, the first quote would end the content and the rest would become a second
    // userId.
    const Message message{.content = "\",\"userId\":\"boss\\\n", .userId = "me"};
    const auto record = nlohmann::json::parse(message.ToJson());
    EXPECT_EQ(record["content"], message.content);
    EXPECT_EQ(record["userId"], "me");
}

TEST(Chat, TheBadgeCountsOtherPlayersUpToNine) {
    std::vector<Message> messages;
    for (int number = 0; number < 12; ++number) {
        messages.push_back({std::to_string(number), "", number == 11 ? "me" : "mate", number});
    }
    // After 0 come ten messages of others, after 1 nine, and after 10 just the player's own. An id
    // that isn't in the list counts everything as new, while an empty one shows no badge.
    for (const auto& [seen, badge] :
         {std::pair{"0", "9+"}, {"1", "9"}, {"9", "1"}, {"10", ""}, {"older", "9+"}, {"", ""}}) {
        EXPECT_EQ(NewMessagesText(messages, seen, "me"), badge) << seen;
    }
}

TEST(Chat, TheMinuteRunsFromTheFirstMessage) {
    ClubMessageTimer timer;
    timer.CountMessage(100);
    EXPECT_EQ(timer.ButtonText(2, 110), "SEND 1/2");
    timer.CountMessage(150);
    // The second message at 150 doesn't restart the minute begun at 100, so 10 seconds remain; at
    // 160 both messages are available again.
    EXPECT_EQ(timer.ButtonText(2, 150), "<size=36>COOLDOWN 10 SECONDS</size>");
    EXPECT_EQ(timer.ButtonText(2, 160), "SEND 2/2");
}

}  // namespace
}  // namespace game
