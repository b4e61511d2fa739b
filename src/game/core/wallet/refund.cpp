#include "game/core/wallet/refund.h"

#include "game/cloud/gateway/paths.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/wallet/money_manager.h"

namespace game {

Task<bool> GiveBackIfRefused(Task<> write, std::function<void(MoneyManager&)> giveBack) {
    const Handle<MoneyManager> payer = MoneyManager::instance;
    const std::string player = RealtimeSaveManager::PLAYER_ID;
    co_await write.Settled();
    if (!write.Failed()) {
        co_return true;
    }
    // Until the load has handed the wallet its saved state, whatever it is given is lost.
    if (!payer) {
        co_await WaitUntil([] { return LoadManager::IsGameLoaded(); });
    }
    if (RealtimeSaveManager::PLAYER_ID == player) {
        giveBack(payer ? *payer : *MoneyManager::instance);
    }
    co_return false;
}

}  // namespace game
