#pragma once

#include "game/clubs/chat/message.h"
#include "game/prelude.h"
#include "services/database/reference.h"

namespace game {

// The loaded messages of one room: the newest as they are written, and older pages on request.
class ChatRoom : public Lifetime {
public:
    static constexpr std::int64_t GLOBAL_ROOM = 1;
    static constexpr int MESSAGE_BATCH_SIZE = 20;

    // Drops all that it has and follows that club's room; with 0, none.
    void Enter(std::int64_t newClubId);
    std::int64_t ClubId() const { return clubId; }

    // The oldest first.
    const std::vector<Message>& Messages() const { return messages; }

    bool HasOlderMessages() const;
    bool IsLoadingANewBatch() const { return page.IsRunning(); }
    // After a failed read it can be asked again.
    void LoadAnotherBatchOfMessages();

    // A new message has been put at the end.
    Event<> OnMessageArrived;
    Event<> OnEntered;

private:
    services::Query ByTime() const;
    Task<> LoadOlderPage();

    std::int64_t clubId = 0;
    std::vector<Message> messages;
    bool loadedAllMessages = false;
    services::Listener subscription;
    Task<> page;
};

}  // namespace game
