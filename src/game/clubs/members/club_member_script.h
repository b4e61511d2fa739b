#pragma once

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

// One row of a club's member list. A tap opens the card that the player's rank allows.
class ClubMemberScript : public Component {
public:
    using Component::Component;

    void SetUser(User member);

private:
    void OnCreated() override;
    void OnClick() const;

    User user;

    Image playerIcon = Find<Image>("playerIcon");
    Image clubRankIcon = Find<Image>("clubRankIcon");
    Text usernameText = Find<Text>("usernameText");
    Text roleText = Find<Text>("roleText");
    Text goonPowerText = Find<Text>("goonPowerText");
    Text mmrText = Find<Text>("mmrText");
    Object country = Find("country");
};

}  // namespace game
