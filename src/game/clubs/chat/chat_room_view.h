#pragma once

#include "game/clubs/chat/chat_room.h"

namespace game {

// The list of one room. It opens on the newest messages, and adds older ones as the player scrolls
// up to them.
class ChatRoomView : public Component {
public:
    using Component::Component;

    void SetRoom(ChatRoom& shownRoom);

    // Starts over at the bottom. What follows the message `lastSeenId` is marked as new.
    void EnableTheLastBatchOfMessages(std::string_view lastSeenId = {});
    void AnimateScrollingDown();

private:
    void OnCreated() override;
    void OnFrame() override;

    void AppendNewest();
    void EnableAnotherBatchOfMessages();
    void PrependBatch();
    Object CreateMessage(const Message& message) const;
    int HiddenCount() const { return std::ssize(room->Messages()) - std::ssize(views); }

    Handle<ChatRoom> room;
    std::vector<Object> views;  // Of the room's last messages, in no order.
    std::string firstUnseenId;
    bool scrolledToTop = false;

    ScrollView list = Find<ScrollView>("messages");
    Object stuffAtTheTop = Find("stuffAtTheTop");
    Object loadingMoreMessages = Find("loadingMoreMessages");
    Button returnToBottomButton = Find<Button>("returnToBottomButton");
};

}  // namespace game
