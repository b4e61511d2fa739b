#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace services {
class Snapshot;
}

namespace game {

// One chat message.
struct Message {
    static Message FromSnapshot(const services::Snapshot& record);

    // The record to store, which the database stamps with its own time.
    std::string ToJson() const;

    std::string messageId;
    std::string content;
    std::string userId;
    std::int64_t timestamp = 0;
};

// Null when there is none.
const Message* GetMessageById(std::span<const Message> messages, std::string_view messageId);

// The badge's text: empty when nothing is new or nothing was ever seen, "9+" from ten on and when
// the last seen message is older than all that are loaded. The player's own never count.
std::string NewMessagesText(std::span<const Message> messages, std::string_view lastSeenId,
                            std::string_view playerId);

}  // namespace game
