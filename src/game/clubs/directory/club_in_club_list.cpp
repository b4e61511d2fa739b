/*
 * Opens a club's page from its row, reading the record when tapped, so a refilled row opens its
 * current club.
 */
#include "game/clubs/directory/club_in_club_list.h"

#include "game/clubs/views/club_menus_opener_script.h"

namespace game {

REGISTER_COMPONENT(ClubInClubList);

void ClubInClubList::OnCreated() {
    Self<Button>().OnClick(this,
                           [this] { ClubMenusOpenerScript::instance->ShowClub(clubFirebasePart); });
}

}  // namespace game
