#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// A row of the catalogue, from data/shop/products.json.
struct PurchasableProduct {
    std::string productDefinitionId;
    float productPrice = 0;  // In the store's currency.
    std::string title;
    std::string icon;
    int diamonds =
        0;  // What a diamond pack holds. An offer's product holds whatever the offer does.
};

const std::vector<PurchasableProduct>& PurchasableProducts();

// Null for an id without a row.
const PurchasableProduct* FindProduct(std::string_view productId);

// The id by which the store knows "daily_offer_1".
std::string ProductId(std::string_view name);

}  // namespace game
