#pragma once

#include "game/shell/popups/pop_up_panel_script.h"

namespace game::CreatePanel {

// Grants what a promo code is worth, and shows it.
Task<PopUp> PromoCodeRewardsPopUp();

}  // namespace game::CreatePanel
