#pragma once

#include "game/core/wallet/consumable_type.h"
#include "game/prelude.h"

// Ending an arrest or a shut-down before its time.
namespace game::EarlyEnd {

// Spends a bail-out or a building resume and calls `end`. Without one it offers the store instead,
// and returns false.
bool WithConsumable(ConsumableType type, const Action& end);

// Makes a button (WatchAdButton.qml) call `end` after a rewarded advert.
void OfferAdvert(const Button& button, Action end);

}  // namespace game::EarlyEnd
