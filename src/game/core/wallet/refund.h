#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

class MoneyManager;

// Waits for a write that was paid for in the frame that sent it, and yields whether it stood. If
// it was refused, `giveBack` gets the wallet to give the price back to: the one that paid, or, once
// a reload has taken that away with its scene, the one that the next load fills, when that load is
// done, and only if the payment was stored: a batch refused whole took the payment with it. This
// belongs to no screen, so that a reload meanwhile stops neither the wait nor the refund. The
// refusal counts as handled.
Task<bool> GiveBackIfRefused(Task<> write, std::function<void(MoneyManager&)> giveBack);

}  // namespace game
