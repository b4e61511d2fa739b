#pragma once

#include "game/clubs/chat/chat_room_view.h"
#include "game/clubs/chat/club_message_timer.h"

namespace game {

// The chat screen: the club's room or the global one, and the line to write in.
class ClubChatMenu : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override { SwitchTo(false); }
    void OnFrame() override;

    void SwitchTo(bool global);
    void UpdateUI() const;
    void SendMessage();

    // Of the room that is shown.
    const ChatRoom& Room() const;
    ClubMessageTimer& Timer() const { return globalChatIsOpen ? globalTimer : clubTimer; }
    int MaxMessagesPerMinute() const;
    bool CanSend() const;

    // They outlast the scene, so that a reload does not lift a cooldown.
    static inline ClubMessageTimer clubTimer;
    static inline ClubMessageTimer globalTimer;
    static inline const FreshStart freshStart{[] { clubTimer = globalTimer = {}; }};

    bool globalChatIsOpen = false;

    Handle<ChatRoomView> clubChat = FindComponent<ChatRoomView>("clubChatMenu");
    Handle<ChatRoomView> globalChat = FindComponent<ChatRoomView>("globalChatMenu");
    Object noClub = Find("noClub");
    Text welcomeText = Find<Text>("clubChatMenu/welcomeText");
    InputField messageInputField = Find<InputField>("messageInputField");
    Button sendMessageButton = Find<Button>("sendMessageButton");
};

}  // namespace game
