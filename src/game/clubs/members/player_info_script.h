#pragma once

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

// Another player (PlayerDetails.qml): who they are, their club, their defenders and how fights
// against them have gone. Every player card is built round one.
class PlayerInfoScript : public Component {
public:
    using Component::Component;

    // Without a club, that part of the card is left out.
    void SetUser(User shown, ClubFirebasePart club = {});
    // A profile that is missing or can't be read leaves the card as it was.
    Task<> LoadUser(std::string userId);

    User user;
    ClubFirebasePart clubFirebasePart;

private:
    void UpdateUI();
    void UpdateClubUI() const;
    void UpdateTopGoonsUI();
    Task<> LoadAndUpdateRankSprite(Object cell, int goonId);

    Image playerIconImage = Find<Image>("playerIconImage");
    Image clubRankIcon = Find<Image>("clubRankIcon");
    Text usernameText = Find<Text>("usernameText");
    Text mmrText = Find<Text>("mmrText");
    Text goonPowerText = Find<Text>("goonPowerText");
    Object country = Find("country");
    Object club = Find("club");
    Object wonDrewLost = Find("wonDrewLost");
    std::vector<Object> topGoons = FindAll("topGoon");
};

namespace CreatePanel {

// The card that only shows a player, and leads to reporting them.
Task<> PlayerCard(User user, ClubFirebasePart club);

}  // namespace CreatePanel
}  // namespace game
