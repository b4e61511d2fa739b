#pragma once

#include "game/prelude.h"

// What the player is told when a price is out of reach. Both lead to the shop's diamonds.
namespace game::CreatePanel {

Task<> NoDiamonds(Object parent = {});
Task<> NoTorches(Object parent = {});

}  // namespace game::CreatePanel
