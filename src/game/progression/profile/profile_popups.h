#pragma once

#include "game/prelude.h"

namespace game::CreatePanel {

// The picker of the player's picture.
Task<> ChangeAppearance();

// The form that changes the player's name, country or both, for one price.
Task<> ChangeNameAndCountry();

}  // namespace game::CreatePanel
