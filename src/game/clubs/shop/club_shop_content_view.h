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
    Task<> SendGift();

    // Tells the player when they can't.
    bool CheckPoints() const;
    // "2 GOLD SAFES FOR 60 CONTRIBUTION POINTS".
    std::string Deal() const;

    ClubShopOffer offer;

    Handle<ContentHolder> cell = FindComponent<ContentHolder>("content");
    Text priceText = Find<Text>("priceText");
};

}  // namespace game
