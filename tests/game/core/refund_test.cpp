// A price that was taken for a write comes back when the write is refused, and only if it was
// stored as paid: to the wallet that paid, or to the one that the next load filled from the store.

#include <gtest/gtest.h>

#include "engine/scene/app.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/core/wallet/refund.h"
#include "services/service_error.h"
#include "support/game_loader.h"

namespace game {
namespace {

// How the backend answered the write: alone, or with the whole batch that also held the payment.
enum class Refusal { Alone, WithItsBatch };

struct Case {
    std::string name;
    Refusal refusal;
    bool reloaded;  // Whether a reload took the paying wallet away meanwhile.
    bool givenBack;
};

void PrintTo(const Case& refund, std::ostream* out) {
    *out << refund.name;
}

Handle<MoneyManager> Wallet(const std::string& name) {
    const Object object = Object::Create(name);
    object.SetActive(false);
    for (const char* part : {"totalCashText", "totalTorchesText", "totalDiamondsText", "cpsText"}) {
        Object::Create(part, object);
    }
    return MoneyManager::instance = object.AddComponent<MoneyManager>();
}

class Refunds : public testing::TestWithParam<Case> {
protected:
    ~Refunds() override { App::Shutdown(); }
};

TEST_P(Refunds, GiveBackOnlyWhatWasStoredAsPaid) {
    const Object loader = Object::Create("loader");
    loader.SetActive(false);
    AddLoader(loader);
    LoadManager::instance->loadedTheGame = true;

    const Handle<MoneyManager> payer = Wallet("payer");
    const Promise<> write;
    const MoneyManager* refunded = nullptr;
    const Task<bool> stood = GiveBackIfRefused(
        write.GetTask(), [&refunded](MoneyManager& wallet) { refunded = &wallet; });

    const MoneyManager* expected = payer.Get();
    if (GetParam().reloaded) {
        payer->Self().Release();
        App::RunFrame(0);
        expected = Wallet("loaded").Get();
    }
    services::ServiceError refusal("invalid", "Refused.");
    refusal.wholeBatch = GetParam().refusal == Refusal::WithItsBatch;
    write.Reject(std::make_exception_ptr(refusal));
    App::RunFrame(0);

    ASSERT_TRUE(stood.IsDone());
    EXPECT_FALSE(stood.Result());
    EXPECT_EQ(refunded, GetParam().givenBack ? expected : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , Refunds,
    testing::Values(Case{"RefusedAloneToThePayer", Refusal::Alone, false, true},
                    Case{"RefusedWithItsBatchToThePayer", Refusal::WithItsBatch, false, true},
                    Case{"RefusedAloneAfterAReload", Refusal::Alone, true, true},
                    Case{"RefusedWithItsBatchAfterAReload", Refusal::WithItsBatch, true, false}),
    [](const auto& refund) { return refund.param.name; });

}  // namespace
}  // namespace game
