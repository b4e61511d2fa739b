/*
 * Keeps the global room and the player's club room loaded, and counts the club's unread messages.
 * FollowClubId switches the club room when the profile's club id changes, then reads which message
 * was last seen there. The unread text is renewed on each arrival, switch and change of the seen
 * message.
 */
#include "game/clubs/chat/club_chat_manager.h"

#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/core/profile/player_profile_manager.h"

namespace game {

using namespace RealtimeSaveManager;

void ClubChatManager::OnCreated() {
    globalRoom.Enter(ChatRoom::GLOBAL_ROOM);
    clubRoom.OnMessageArrived.Add(this, [this] { UpdateNewMessagesText(); });
    PlayerProfileManager::instance->OnClubIdSet.Add(this, [this] { FollowClubId(); });
    FollowClubId();
}

void ClubChatManager::FollowClubId() {
    const std::int64_t clubId = PlayerProfileManager::instance->ClubId();
    // Setting the same id again must not drop the loaded messages and read them anew.
    if (clubId == clubRoom.ClubId()) {
        return;
    }
    // Otherwise the former club's answer could be taken as the seen message of the new one.
    seenRead.Cancel();
    clubLastSeenMessageId.clear();
    clubRoom.Enter(clubId);
    UpdateNewMessagesText();
    if (clubId != 0) {
        seenRead = LoadSeen();
    }
}

Task<> ClubChatManager::LoadSeen() {
    const auto read = (clubChatsPath / clubRoom.ClubId() / "seen" / PLAYER_ID).Read();
    co_await read.Settled();
    // If SaveSeen has stored an id while this read was under way, the answer is older and is
    // dropped.
    if (!read.Failed() && clubLastSeenMessageId.empty()) {
        clubLastSeenMessageId = read.Result().Text();
        UpdateNewMessagesText();
    }
}

void ClubChatManager::SaveSeen() {
    const std::vector<Message>& messages = clubRoom.Messages();
    if (!messages.empty() && messages.back().messageId != clubLastSeenMessageId) {
        // Remembered before saving, so calling again without a newer message writes nothing.
        clubLastSeenMessageId = messages.back().messageId;
        SaveClubChatMessageSeen(clubRoom.ClubId(), clubLastSeenMessageId);
        UpdateNewMessagesText();
    }
}

void ClubChatManager::UpdateNewMessagesText() const {
    const std::string text = NewMessagesText(clubRoom.Messages(), clubLastSeenMessageId, PLAYER_ID);
    numberOfNewMessages.Set(text);
    numberOfNewMessagesParent.SetActive(!text.empty());
}

Task<std::optional<User>> ClubChatManager::LoadUser(const std::string& userId) {
    // A read that is running or done is shared, so twenty messages by one user cost one read. A
    // failed one is started again at the next request.
    if (!users.contains(userId) || users[userId].Failed()) {
        users[userId] = ReadUser(userId);
    }
    return users[userId];
}

REGISTER_COMPONENT(ClubChatManager);

}  // namespace game
