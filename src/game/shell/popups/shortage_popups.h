#pragma once

#include "game/prelude.h"

// What the player is told when a price is out of reach.
namespace game::CreatePanel {

// These lead to the shop's diamonds.
Task<> NoDiamonds(Object parent = {});
Task<> NoTorches(Object parent = {});

// These lead to the store's consumables.
Task<> NoBailoutCharges();
Task<> NoResumeCharges();

}  // namespace game::CreatePanel
