#pragma once

#include "game/prelude.h"

namespace game {

struct Data;

namespace CreatePanel {

// The chance of finding a goon or an item in each kind of safe.
Task<> SafeChances(const Data* data);

}  // namespace CreatePanel
}  // namespace game
