#pragma once

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

// The button on the own club's page that leads out of the club, and the three ways out. Each stops
// at a write that fails, with the player still a member, and goes on to its end through any reload.
class LeaveClubButton : public Component {
public:
    using Component::Component;

    void LeaveTheClub();
    // The leader's two.
    void HandOver(User successor);
    void Disband();

private:
    void OnCreated() override;

    Task<> OpenPopUp();

    Task<> leaving;
};

}  // namespace game
