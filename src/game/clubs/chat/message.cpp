/*
 * Turns chat records into messages and back, and works out the badge's text from the loaded
 * messages and the id of the last one seen.
 */
#include "game/clubs/chat/message.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/cloud/records/record_json.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

constexpr int MOST_COUNTED = 9;

}  // namespace

Message Message::FromSnapshot(const services::Snapshot& record) {
    return {.messageId = record.Key(),
            .content = record.Child("content").Text(),
            .userId = record.Child("userId").Text(),
            .timestamp = FromJson<std::int64_t>(record.Child("timestamp").RawJson())};
}

std::string Message::ToJson() const {
    // Doubled braces come out as single ones. The texts have no quotes here because game::ToJson
    // supplies them along with the escaping. The ".sv" object asks the database to fill in its own
    // time.
    return fmt::format(R"({{"content":{},"userId":{},"timestamp":{{".sv":"timestamp"}}}})",
                       game::ToJson(content), game::ToJson(userId));
}

const Message* GetMessageById(std::span<const Message> messages, std::string_view messageId) {
    const auto found = std::ranges::find(messages, messageId, &Message::messageId);
    return found == messages.end() ? nullptr : &*found;
}

std::string NewMessagesText(std::span<const Message> messages, std::string_view lastSeenId,
                            std::string_view playerId) {
    if (lastSeenId.empty() || messages.empty()) {
        return "";
    }
    const Message* seen = GetMessageById(messages, lastSeenId);
    const auto count = std::ranges::count_if(messages, [&](const Message& message) {
        // Newer is judged by timestamp, not by place in the list, so the order of the messages
        // does not matter. With seen at 50, messages at 50, 60 and 70 count as 2, or as 1 if the
        // player wrote one of the later ones.
        return seen && message.timestamp > seen->timestamp && message.userId != playerId;
    });
    if (!seen || count > MOST_COUNTED) {
        return fmt::format("{}+", MOST_COUNTED);
    }
    return count > 0 ? std::to_string(count) : "";
}

}  // namespace game
