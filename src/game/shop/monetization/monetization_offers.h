#pragma once

#include <vector>

#include "game/cloud/records/purchase_records.h"
#include "game/shop/offers/special_offer.h"

// What the pop-up offers hold, and what they cost.
namespace game::MonetizationOffers {

// The product whose price is in the same step of five as `price`.
std::string GetProductIdByPrice(float price);

// Twice what a purchase held, for about the same money.
Deal CreateDoubleOffer(const PurchaseData& purchase);

// What the player buys most, for about what they usually pay.
Deal CreateMonetizationOffer(const std::vector<PurchaseData>& history);

Deal CreateLostFightsOffer();

}  // namespace game::MonetizationOffers
