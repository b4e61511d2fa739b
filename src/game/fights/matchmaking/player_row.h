#pragma once

#include "game/cloud/records/user.h"
#include "game/fights/scores/won_drew_lost_loader.h"
#include "game/prelude.h"

namespace game {

// A player in a list (PlayerTile.qml): who they are, how strong, their club, and how fights against
// them have gone.
class PlayerRow : public Component {
protected:
    // `roundsDown` is how large numbers are shortened; `clubFault` titles the report of a club that
    // can't be read.
    PlayerRow(Object object, bool roundsDown, std::string clubFault);

    void ShowUser(User shown);

    User user;
    ClubFirebasePart clubFirebasePart;  // No club, until it has been read.

private:
    Task<> LoadUserClub();

    const bool roundsDown;
    const std::string clubFault;
    Task<> clubRead;

    Image profilePicture = Find<Image>("profilePicture");
    Image clubRankIcon = Find<Image>("clubRankIcon");
    Text usernameText = Find<Text>("usernameText");
    Image countryFlag = Find<Image>("countryFlag");
    Text countryText = Find<Text>("countryText");
    Text mmrText = Find<Text>("mmrText");
    Text goonPowerText = Find<Text>("goonPowerText");
    Object club = Find("club");
    Text clubNameText = Find<Text>("clubNameText");
    Handle<WonDrewLostLoader> wonDrewLostLoader = FindComponent<WonDrewLostLoader>("wonDrewLost");
};

}  // namespace game
