#pragma once

#include "game/cloud/records/user.h"
#include "game/clubs/emblem/club_badge.h"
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
    // None until it has been read.
    const ClubFirebasePart& ShownClub() const { return clubBadge.Club(); }

private:
    const bool roundsDown;

    Image profilePicture = Find<Image>("profilePicture");
    Image clubRankIcon = Find<Image>("clubRankIcon");
    Text usernameText = Find<Text>("usernameText");
    Image countryFlag = Find<Image>("countryFlag");
    Text countryText = Find<Text>("countryText");
    Text mmrText = Find<Text>("mmrText");
    Text goonPowerText = Find<Text>("goonPowerText");
    ClubBadge clubBadge;
    Handle<WonDrewLostLoader> wonDrewLostLoader = FindComponent<WonDrewLostLoader>("wonDrewLost");
};

}  // namespace game
