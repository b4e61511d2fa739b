#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/content/content.h"
#include "game/prelude.h"
#include "services/store/store_service.h"

namespace game {

// Every purchase for real money. An order is finished at the store only once its goods are in the
// saved game, and the saved game remembers it, so whatever was paid for is granted exactly once.
class IAPShop : public Component {
public:
    static inline Handle<IAPShop> instance;

    using Component::Component;

    // Null until the store is ready, and for a product that it does not know.
    const services::Product* GetProduct(std::string_view productId) const;

    // Offers share their products, so each says what it grants just before it is bought. `content`
    // is what the purchase history will list.
    void SetPurchasableProductListenerById(const std::string& productId, Action grant,
                                           std::vector<Content> content);
    void Purchase(const std::string& productId);

    // The store's sheet can send the app to the background, which must not reload the game.
    bool IapInProgress() const { return iapInProgress; }

    Event<> OnIAPInitialized;

private:
    struct Goods {
        Action onPurchase;
        std::vector<Content> content;
    };

    void OnCreated() override;
    Task<> Initialize();

    void UnlockAppropriateContent(const services::Order& order);
    // `announce`: whether to tell the player once the record is stored.
    void RecordPurchase(const services::Order& order, float price, std::vector<Content> content,
                        bool announce);

    void OpenLoadingTransaction();
    void CloseIAPInProgressPopup();

    // Paid for, but with nothing to grant. Each pays for the next purchase of its product.
    static inline std::vector<services::Order> unclaimedOrders;
    static inline const FreshStart freshStart{[] { unclaimedOrders.clear(); }};

    std::map<std::string, Goods> goodsByProduct;
    bool isInitialized = false;
    bool iapInProgress = false;
    Object inProgressPopup;
};

}  // namespace game
