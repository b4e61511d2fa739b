#pragma once

#include "game/core/content/content.h"
#include "game/prelude.h"
#include "game/shop/safes/safe_opening.h"

// What came out of the safes. All of it is already the player's, and the last screen of an opening
// hides the film behind it.
namespace game::CreatePanel {

// The main prize. After several safes, its button leads on to SafeRewards9x with the others.
Task<> SafeRewards(ContentType safeType, Winnings winnings);
Task<> SafeRewards9x(ContentType safeType, Winnings winnings);

Task<> ConsumableSafeRewards(ContentType safeType, ConsumablesPackage package);

}  // namespace game::CreatePanel
