/*
 * Turns each entry of the shop's JSON into an offer, with defaults for the two optional flags.
 */
#include "game/clubs/shop/club_shop_offer.h"

#include "engine/data/data_node.h"
#include "game/core/content/content_helper.h"

namespace game {

std::vector<ClubShopOffer> ClubShopOffer::LoadAll() {
    return engine::DataNode::Load("data/clubs/shop.json").List([](const engine::DataNode& node) {
        const int price = node["price"].Int();
        // A price of 1 is the least that passes; 0 or less fails the requirement.
        node.Require(price > 0, "must have a positive price");
        return ClubShopOffer{.content = ContentHelper::ReadContent(node),
                             .price = price,
                             .forEveryone = node.Bool("forEveryone", false),
                             .showAmount = node.Bool("showAmount", true)};
    });
}

}  // namespace game
