/*
 * Words the shared notice for a failed club request, as an ordinary info popup.
 */
#include "game/clubs/views/club_popups.h"

#include "game/core/text/strings.h"
#include "game/shell/popups/create_panel.h"

namespace game {

Task<> CreatePanel::ClubActionFailed() {
    return CustomInfoPopup(Strings::Oops(), "THAT DIDN'T GO THROUGH. PLEASE TRY AGAIN.");
}

}  // namespace game
