#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

class CreateClubScript;
class JoinClub;

// The clubs screen. It shows one thing at a time: the menus of the player's club, the directory for
// a player without one, another club's page, or the form that founds or edits a club.
class ClubMenusOpenerScript : public Component {
public:
    static inline Handle<ClubMenusOpenerScript> instance;

    explicit ClubMenusOpenerScript(Object object);

    // The player's own page, or the directory.
    void OpenMenus();
    // From anywhere in the game: goes to the clubs screen, and there to that club's page.
    void OpenClub(std::int64_t clubId);
    // From a list on this screen, to which the page's close button leads back.
    void ShowClub(const ClubFirebasePart& club);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void FollowClubId();
    void PlaceClubMenus() const;
    void ReturnToMenus() const;
    void ShowOnly(const Object& shown) const;
    CreateClubScript& OpenForm();

    std::int64_t shownClubId = 0;
    Object createClubMenu;  // Made when it is first needed.

    Handle<JoinClub> joinClub;
    Object clubMenus = Find("clubMenus");
    Object noClubMenus = Find("noClubMenus");
    Object joinClubMenu = Find("joinClubMenu");
    Button yourClubButton = Find<Button>("yourClubButton");
};

}  // namespace game
