#pragma once

#include "game/clubs/chat/message.h"
#include "game/prelude.h"

namespace game {

// One message: the player's own on the right, anybody else's on the left with their face and name.
class MessageView : public Component {
public:
    using Component::Component;

    // `firstUnseen` puts the line of new messages above it.
    void Init(const Message& message, bool firstUnseen);

private:
    Task<> LoadUser(std::string userId);

    Text contentText = Find<Text>("contentText");
    Text timeText = Find<Text>("timeText");
    Text theirUsername = Find<Text>("theirUsername");
    Image profilePicture = Find<Image>("profilePicture");
    Image clubRankIcon = Find<Image>("clubRankIcon");
};

}  // namespace game
