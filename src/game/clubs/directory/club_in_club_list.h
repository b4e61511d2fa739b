#pragma once

#include "game/clubs/views/club_script.h"

namespace game {

// A club in a list (ClubRow.qml). A tap opens its page.
class ClubInClubList : public ClubScript {
public:
    using ClubScript::ClubScript;

private:
    void OnCreated() override;
};

}  // namespace game
