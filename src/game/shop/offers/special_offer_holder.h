#pragma once

#include "game/prelude.h"
#include "game/shop/offers/special_offer.h"

namespace game {

// Shows one deal's rewards, and sells it (DealView.qml).
class SpecialOfferHolder : public Component {
public:
    using Component::Component;

    void Init(const Deal& deal);

private:
    Object tiles = Find("tiles");
    Button infoButton = Find<Button>("infoButton");
    Button buyButton = Find<Button>("buyButton");
};

namespace CreatePanel {

Task<> SpecialOfferInfoPopup(std::string title, std::string body);

}  // namespace CreatePanel
}  // namespace game
