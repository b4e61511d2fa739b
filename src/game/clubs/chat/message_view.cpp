/*
 * Fills one message row in two steps: Init sets at once what the message itself holds, and
 * LoadUser adds the sender's name, picture and club rank when the profile arrives.
 */
#include "game/clubs/chat/message_view.h"

#include "game/clubs/chat/club_chat_manager.h"
#include "game/core/art/color_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"

namespace game {

void MessageView::Init(const Message& message, bool firstUnseen) {
    const bool own = message.userId == PlayerProfileManager::instance->FirebaseId();
    Self().Set("own", own);
    Self().Set("firstUnseen", firstUnseen);
    contentText.SetPlain(message.content);
    timeText.Set(TimeManager::TimestampToAgoString(message.timestamp));
    if (!own) {
        LoadUser(message.userId);
    }
}

// The id is taken by value because the coroutine goes on after Init has returned.
Task<> MessageView::LoadUser(std::string userId) {
    const auto read = ClubChatManager::instance->LoadUser(userId);
    // Waiting for Settled lets a failed read be tested below instead of thrown, so the message
    // stays readable without its sender's details.
    co_await read.Settled();
    if (read.Failed() || !read.Result()) {
        co_return;
    }
    const User sender = *read.Result();
    theirUsername.SetPlain(sender.username);
    profilePicture.SetSprite(PlayerProfileManager::GetPlayerIcon(sender.playerIcon));
    if (sender.clubId == 0) {
        co_return;
    }
    clubRankIcon.SetSprite(PlayerProfileManager::GetClubRankIcon(sender.clubRole));
    const std::vector<Color>& roleColors = ColorManager::Colors().clubRoleColors;
    const auto role = static_cast<std::size_t>(sender.clubRole);
    // A role beyond the list gets the last colour: with 3 colours, role 5 takes the one at index
    // 2. The list must hold at least one.
    Self().Set("roleColor", role < roleColors.size() ? roleColors[role] : roleColors.back());
}

REGISTER_COMPONENT(MessageView);

}  // namespace game
