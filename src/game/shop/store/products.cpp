/*
 * Turns the product data file into the list of rows that the shop sells, and finds a row by the
 * full id that ProductId makes from a short name.
 */
#include "game/shop/store/products.h"

#include <algorithm>

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"

namespace game {
namespace {

PurchasableProduct ReadProduct(const engine::DataNode& node) {
    // An entry without diamonds gets 0, for which IAPShop::OnCreated sets up no goods; an offer
    // has to set them before its purchase.
    return {ProductId(node["name"].Text()), node["price"].Float(), node["title"].Text(),
            node["icon"].Text(), node.Int("diamonds", 0)};
}

}  // namespace

const std::vector<PurchasableProduct>& PurchasableProducts() {
    static const engine::FreshlyRead<std::vector<PurchasableProduct>> products(
        [] { return engine::DataNode::Load("data/shop/products.json").List(ReadProduct); });
    return products.Get();
}

const PurchasableProduct* FindProduct(std::string_view productId) {
    const auto& products = PurchasableProducts();
    const auto found =
        std::ranges::find(products, productId, &PurchasableProduct::productDefinitionId);
    // Points into the list itself, so it must not be kept longer than that list.
    return found == products.end() ? nullptr : &*found;
}

std::string ProductId(std::string_view name) {
    return "com.zorvat.darororiv." + std::string(name);
}

}  // namespace game
