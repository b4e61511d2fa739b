#include "game/shop/store/iap_shop.h"

#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/shop_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/shell/popups/blur_script.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/monetization/monetization_manager.h"
#include "game/shop/store/products.h"
#include "services/services.h"

namespace game {

REGISTER_COMPONENT(IAPShop);

namespace {

using services::Order;
using services::Store;

// The record is stored together with the goods, so the order is done, and the player told so, only
// once it is stored. One that was not, because it was refused or this device has lost its town,
// waits for the next load, when the store delivers it again. This belongs to no component, so that
// it outlasts a reload; if the record is never answered, the next run has the order again.
Task<> FinishOnceSaved(Order order, PurchaseData record, bool announce) {
    const Handle<MonetizationManager> history = MonetizationManager::instance;
    const Task<std::string> saving = RealtimeSaveManager::SavePurchaseHistory(record);
    co_await saving.Settled();
    if (saving.Failed()) {
        Log::Warning("Order {} was not stored, and waits for the next load", order.id);
        Store().Postpone(order);
        co_return;
    }
    Store().Finish(order);
    if (history) {
        history->AddPurchaseData(saving.Result(), record);
    }
    if (history && announce) {
        AudioController::PlaySound(Sound::BuyFromShop);
        CreatePanel::CustomInfoPopup("TRANSACTION SUCCESSFUL", "PRODUCTS ADDED TO YOUR ACCOUNT!");
    }
}

}  // namespace

void IAPShop::OnCreated() {
    for (const PurchasableProduct& row : PurchasableProducts()) {
        if (row.diamonds > 0) {
            const Content pack{ContentType::Diamonds, row.diamonds};
            goodsByProduct[row.productDefinitionId] = {[pack] { pack.GiveReward(); }, {pack}};
        }
    }
    // Any earlier, an order would be credited to a wallet that is not the player's yet.
    LoadManager::WhenLoaded(this, [this] { Initialize(); });
}

Task<> IAPShop::Initialize() {
    std::vector<services::Product> catalogue;
    for (const PurchasableProduct& row : PurchasableProducts()) {
        catalogue.push_back({row.productDefinitionId, row.title, row.productPrice, row.icon, {}});
    }
    const services::StoreHandlers handlers{
        .purchased = [this](const Order& order) { UnlockAppropriateContent(order); },
        .failed =
            [this](const std::string& productId, const std::string& reason) {
                Log::Info("OnPurchaseFailed: {}: {}", productId, reason);
                CloseIAPInProgressPopup();
            },
    };
    const Task<> starting = Store().Initialize(catalogue, this, handlers);
    co_await starting.Settled();
    if (starting.Failed()) {
        Log::Warning("The store failed to initialise: {}", starting.ErrorMessage());
        co_return;
    }
    isInitialized = true;
    OnIAPInitialized.Raise();

    // The rest of the game hears of the load first.
    co_await NextFrame();
    Store().RedeliverUnfinished();
}

const services::Product* IAPShop::GetProduct(std::string_view productId) const {
    return isInitialized ? Store().Find(productId) : nullptr;
}

void IAPShop::SetPurchasableProductListenerById(const std::string& productId, Action grant,
                                                std::vector<Content> content) {
    if (!FindProduct(productId)) {
        Log::Error("Failed to find purchasable product. ProductID: {}", productId);
    } else if (!iapInProgress) {
        goodsByProduct[productId] = {std::move(grant), std::move(content)};
    }
}

void IAPShop::Purchase(const std::string& productId) {
    if (!isInitialized) {
        Log::Error("Purchase called but storeController is null! IAP not initialized yet.");
        return;
    }
    if (std::exchange(iapInProgress, true)) {
        return;
    }
    const auto paid = std::ranges::find(unclaimedOrders, productId, &Order::productId);
    if (paid != unclaimedOrders.end()) {
        const Order order = *paid;
        unclaimedOrders.erase(paid);
        UnlockAppropriateContent(order);
        return;
    }
    OpenLoadingTransaction();
    Store().Purchase(productId);
}

void IAPShop::UnlockAppropriateContent(const Order& order) {
    CloseIAPInProgressPopup();
    if (MonetizationManager::instance->HasDelivered(order.id)) {
        Log::Info("Order {} was delivered before", order.id);
        Store().Finish(order);
        return;
    }
    const PurchasableProduct* row = FindProduct(order.productId);
    if (!row || !goodsByProduct.contains(order.productId)) {
        Log::Warning("There is nothing to grant for {} yet", order.productId);
        unclaimedOrders.push_back(order);
        return;
    }

    AnalyticsManager::SendGoogleAnalytics(
        "diamondsBought",
        {{"productDefinitionId", order.productId}, {"productPrice", row->productPrice}});
    const Goods goods = goodsByProduct.at(order.productId);
    {
        // Recorded however the grant and its news end, so that an error part way through does not
        // have the store deliver the order, and the game grant it, once more.
        const ScopeExit record([this, &order, row, &goods] {
            // A grant that failed part way is not announced.
            RecordPurchase(order, row->productPrice, goods.content,
                           std::uncaught_exceptions() == 0);
        });
        goods.onPurchase();
    }
}

void IAPShop::RecordPurchase(const Order& order, float price, std::vector<Content> content,
                             bool announce) {
    PurchaseData record = PurchaseData::Create(
        std::move(content), TimeManager::instance->CurrentTimestamp(), price, false);
    record.orderId = order.id;
    RealtimeSaveManager::SaveAffiliatePurchase(price, order.receipt, order.productId);
    FinishOnceSaved(order, record, announce);
    if (!PlayerProfileManager::instance->BoughtAnIapBefore()) {
        PlayerProfileManager::instance->SetBoughtAnIapBefore();
    }
}

void IAPShop::OpenLoadingTransaction() {
    const Object blur = GameManager::instance->SafeArea().Child("Blur");
    inProgressPopup = Object::Instantiate("UI_PU_I_IAPInProgress", blur);
    blur.RequireComponent<BlurScript>()->Open();
}

void IAPShop::CloseIAPInProgressPopup() {
    iapInProgress = false;
    inProgressPopup.Release();
    MonetizationManager::instance->ClosePopup();
}

}  // namespace game
