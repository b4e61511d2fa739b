/*
 * Keeps a room's messages in time order, fed from two sides. A listener on the newest 20 appends
 * at the end, and pages of up to 20 older ones go in at the front. Enter stops both before it
 * clears the list, so nothing from the former room can land in the new one.
 */
#include "game/clubs/chat/chat_room.h"

#include "game/cloud/gateway/paths.h"

namespace game {

void ChatRoom::Enter(std::int64_t newClubId) {
    subscription.Remove();
    page.Cancel();
    messages.clear();
    loadedAllMessages = false;
    clubId = newClubId;
    if (clubId != 0) {
        const services::Query newest = ByTime().LimitToLast(MESSAGE_BATCH_SIZE);
        subscription = newest.OnChildAdded(this, [this](const services::Snapshot& record) {
            // When a message is removed, an older one slides into the window.
            const Message message = Message::FromSnapshot(record);
            // The first message is taken as it is. After that, with the last one at time 900, a
            // message from 100 is refused, and another from 900 is added only if its id is not yet
            // held.
            if (messages.empty() || (message.timestamp >= messages.back().timestamp &&
                                     !GetMessageById(messages, message.messageId))) {
                messages.push_back(message);
                OnMessageArrived.Raise();
            }
        });
    }
    OnEntered.Raise();
}

services::Query ChatRoom::ByTime() const {
    return (RealtimeSaveManager::clubChatsPath / clubId / "messages")
        .Ref()
        .OrderByChild("timestamp");
}

bool ChatRoom::HasOlderMessages() const {
    return !loadedAllMessages && std::ssize(messages) >= MESSAGE_BATCH_SIZE;
}

void ChatRoom::LoadAnotherBatchOfMessages() {
    if (HasOlderMessages() && !IsLoadingANewBatch()) {
        page = LoadOlderPage();
    }
}

Task<> ChatRoom::LoadOlderPage() {
    // The list is not empty here, as HasOlderMessages asks for at least a full batch. EndAt
    // includes its bound, so the minus one keeps the oldest held message from being read again.
    const auto read =
        ByTime().EndAt(messages.front().timestamp - 1).LimitToLast(MESSAGE_BATCH_SIZE).Get();
    co_await read.Settled();
    if (read.Failed()) {
        co_return;
    }
    std::vector<Message> older;
    for (const services::Snapshot& record : read.Result().Children()) {
        older.push_back(Message::FromSnapshot(record));
    }
    // A short page means that the start was reached. A full one leaves it open, so a history of
    // exactly 40 takes one more, empty read.
    loadedAllMessages = std::ssize(older) < MESSAGE_BATCH_SIZE;
    messages.insert(messages.begin(), older.begin(), older.end());
}

}  // namespace game
