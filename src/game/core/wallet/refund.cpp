#include "game/core/wallet/refund.h"

#include "game/cloud/gateway/paths.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/wallet/money_manager.h"
#include "services/service_error.h"

namespace game {
namespace {

bool RefusedWithItsBatch(const Task<>& write) {
    try {
        write.State()->ThrowUnlessSucceeded();
    } catch (const services::ServiceError& error) {
        return error.wholeBatch;
    } catch (...) {
    }
    return false;
}

}  // namespace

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
    // The payment went in the same frame as the write, so it was stored unless the whole batch was
    // refused; and a wallet that the next load filled holds only what was stored.
    const bool paymentStored = !RefusedWithItsBatch(write);
    if (RealtimeSaveManager::PLAYER_ID == player && (payer || paymentStored)) {
        giveBack(payer ? *payer : *MoneyManager::instance);
    }
    co_return false;
}

}  // namespace game
