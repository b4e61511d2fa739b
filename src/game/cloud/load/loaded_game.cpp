/*
 * Waits until a load has finished and only then compares players, so a change of account meanwhile
 * yields false.
 */
#include "game/cloud/load/loaded_game.h"

#include "game/cloud/gateway/paths.h"
#include "game/cloud/load/load_manager.h"

namespace game {

Task<bool> LoadedGameOf(std::string player) {
    co_await WaitUntil([] { return LoadManager::IsGameLoaded(); });
    co_return RealtimeSaveManager::PLAYER_ID == player;
}

}  // namespace game
