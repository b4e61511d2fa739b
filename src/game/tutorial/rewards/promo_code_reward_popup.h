#pragma once

#include "game/shell/popups/pop_up_panel_script.h"

namespace game {

// What a promo code is worth: silver safes, the promo goons and some consumables. Each is given
// also when the news of another throws, as the goons tell that it was paid.
void GivePromoCodeRewards();

namespace CreatePanel {

// Grants what a promo code is worth, and shows it.
Task<PopUp> PromoCodeRewardsPopUp();

}  // namespace CreatePanel
}  // namespace game
