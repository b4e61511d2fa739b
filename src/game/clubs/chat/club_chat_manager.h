#pragma once

#include <map>

#include "game/cloud/records/user.h"
#include "game/clubs/chat/chat_room.h"

namespace game {

// Sits on the chat button. It follows both rooms, and badges what is new in the club's.
class ClubChatManager : public Component {
public:
    static inline Handle<ClubChatManager> instance;

    using Component::Component;

    // Empty until the player has seen a message of this club.
    const std::string& ClubLastSeenMessageId() const { return clubLastSeenMessageId; }
    // Marks the whole club room as seen.
    void SaveSeen();

    // A sender's profile, read once for all of their messages.
    Task<std::optional<User>> LoadUser(const std::string& userId);

    ChatRoom clubRoom;
    ChatRoom globalRoom;

private:
    void OnCreated() override;

    void FollowClubId();
    Task<> LoadSeen();
    void UpdateNewMessagesText() const;

    std::string clubLastSeenMessageId;
    Task<> seenRead;
    std::map<std::string, Task<std::optional<User>>> users;

    Object numberOfNewMessagesParent = Find("numberOfNewMessagesParent");
    Text numberOfNewMessages = Find<Text>("numberOfNewMessages");
};

}  // namespace game
