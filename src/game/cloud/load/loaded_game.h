#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

// For the later steps of work that outlives the scene that began it, such as a club action of
// several writes: waits for a game that holds its saved state, which is the one that began the work
// or, once a reload has replaced it, the one that the next load fills, when that load is done.
// Yields whether that game is `player`'s, whose managers the steps may then use. Belonging to no
// screen, it is stopped by no reload.
Task<bool> LoadedGameOf(std::string player);

}  // namespace game
