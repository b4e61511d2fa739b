#pragma once

#include "game/clubs/shop/club_shop_offer.h"
#include "game/core/content/content_holder.h"

namespace game {

// One offer of the club shop, and its purchase.
class ClubShopContentView : public Component {
public:
    using Component::Component;

    void SetOffer(const ClubShopOffer& shown);

private:
    void OnCreated() override;

    Task<> OnClick();
    void Buy();
    // The news of a gift that the club has. Whatever else its answer brings outlasts the shop.
    Task<> ConfirmGift(Task<bool> sent);

    // Tells the player when they can't.
    bool CheckPoints() const;

    ClubShopOffer offer;

    Handle<ContentHolder> cell = FindComponent<ContentHolder>("content");
    Text priceText = Find<Text>("priceText");
};

}  // namespace game
