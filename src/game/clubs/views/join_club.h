#pragma once

#include "game/clubs/views/club_script.h"

namespace game {

class JoinClubButtonScript;

// The page of another club, from which the player can join or report it.
class JoinClub : public ClubScript {
public:
    explicit JoinClub(Object object);

    // Goes back to the clubs menus when there is no such club.
    void LoadClub(std::int64_t clubId);
    void UpdateUI() override;

private:
    void OnCreated() override;
    void OnDisabled() override;

    Task<> Read(std::int64_t clubId);

    Task<> loading;

    Handle<JoinClubButtonScript> joinButton;
    Object loadingScreen = Find("loadingScreen");
    Button reportButton = Find<Button>("reportClubButton");
};

}  // namespace game
