#pragma once

#include "game/prelude.h"

namespace game::CreatePanel {

// Tells the player that what they asked of a club did not go through.
Task<> ClubActionFailed();

}  // namespace game::CreatePanel
