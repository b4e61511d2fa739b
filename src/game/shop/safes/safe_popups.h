#pragma once

#include "game/prelude.h"

namespace game {

class SafeScript;

// The way from a tap on a safe to its opening, in the order in which a buyer meets the popups.
namespace CreatePanel {

// Offers one safe, or a batch of `numberOfSafesNeeded`.
Task<> BuySafes(Handle<SafeScript> safe, int numberOfSafesNeeded);

// `tenSafes` says that the purchase makes up a batch, which can then be opened together.
Task<> AreYouSureSafes(Handle<SafeScript> safe, int amountOfSafes, bool tenSafes);
Task<> SendToInventorySafes(Handle<SafeScript> safe, bool tenSafes);

// Asks how many of the player's safes to open.
Task<> OpenSafe(Handle<SafeScript> safe);

}  // namespace CreatePanel
}  // namespace game
