/*
 * Sells products from buttons: the shelf of a diamond pack finds its row in the catalogue by name,
 * fills in its texts and gives the product id to the IAPButton on the same object, which shows the
 * store's price and starts the purchase on a click. The id and the store become ready in no fixed
 * order, so the price is tried at both moments, and whichever comes last finds it.
 */
#include "game/shop/store/iap_button.h"

#include "game/core/audio/audio_controller.h"
#include "game/core/text/kmb_helper.h"
#include "game/shop/store/iap_shop.h"
#include "game/shop/store/products.h"

namespace game {

// The shelf of the diamond pack that its `property string product` names.
class BuyDiamondsButton : public Component {
public:
    using Component::Component;

private:
    void OnStart() override {
        Self().Set("amount", KMBHelper::Create(pack.diamonds, true));
        Self().Set("title", pack.title);
        Self().Set("sprite", pack.icon);
        Self().RequireComponent<IAPButton>()->SetProductId(pack.productDefinitionId);
    }

    const PurchasableProduct& ReadPack() const {
        const std::string name = Property<std::string>("product");
        const PurchasableProduct* row = FindProduct(ProductId(name));
        if (!row) {
            throw Error(fmt::format("no product is named \"{}\"", name));
        }
        return *row;
    }

    const PurchasableProduct& pack = ReadPack();
};

REGISTER_COMPONENT(BuyDiamondsButton);
REGISTER_COMPONENT(IAPButton);

void IAPButton::OnCreated() {
    IAPShop::instance->OnIAPInitialized.Add(this, [this] { ShowPrice(); });
    Self<Button>().OnClick(this, [this] {
        AudioController::PlaySound(Sound::DefaultClick);
        // Comes before Purchase, so that a listener can still say what the product grants: once
        // iapInProgress is set, SetPurchasableProductListenerById changes nothing.
        onBuying.Raise();
        IAPShop::instance->Purchase(productId);
    });
}

void IAPButton::SetProductId(std::string id) {
    productId = std::move(id);
    ShowPrice();
}

void IAPButton::ShowPrice() const {
    // Null before the store is ready or while the id is unknown to it; the text then stays as it
    // was.
    if (const services::Product* product = IAPShop::instance->GetProduct(productId)) {
        Self().Set("priceText", product->localizedPrice);
    }
}

}  // namespace game
