#pragma once

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

class LeaveClubButton;

// What a leader is asked on leaving: which of the two best co-leaders takes over, or, when there is
// none, whether to disband the club.
class LeaderLeavePanelScript : public Component {
public:
    using Component::Component;

    void Setup(Handle<LeaveClubButton> leaveButton);

private:
    Task<> LoadCoLeaders();
    void ShowOnly(const Object& shown) const;
    void ShowCoLeaders();
    void Choose(std::size_t row);

    std::vector<User> coLeaders;
    std::size_t successor = 0;

    Object loadingScreen = Find("loadingScreen");
    Object failure = Find("coLeadersFailed");
    Object chooseSuccessor = Find("chooseSuccessor");
    Object disband = Find("disband");
    std::vector<Button> rows = FindAll<Button>("coLeader");
};

}  // namespace game
