#pragma once

#include "game/prelude.h"

namespace game::CreatePanel {

// Offers to refill the fight charges for one battery.
Task<> RechargeFightCharges();

// There is no battery; leads to the store.
Task<> NoRecharge();

// Offers the waiting torches as they are, or half as many again for an advert.
Task<> CollectTorches();

}  // namespace game::CreatePanel
