/*
 * Checks how special offers are read from stored data and split into deals, and how pop-up offers
 * are built from earlier purchases. A pop-up offer gets its product through a price, so the lookup
 * from price to product is checked as well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/shop/monetization/monetization_offers.h"
#include "game/shop/store/products.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

using enum ContentType;
using Rewards = std::vector<Content>;
using namespace MonetizationOffers;

PurchaseData Bought(Rewards rewards, float price) {
    return PurchaseData::Create(std::move(rewards), 0, price, false);
}

TEST(SpecialOffers, BundlesAreInLineAndEmptyOffersAreLeftOut) {
    // "a" is stored first but comes second by orderInLine. "empty" has a discount but no content,
    // which is why it is dropped.
    const auto offers = SpecialOffers::Read({"SpecialOffers", nlohmann::json::parse(R"({
        "OnceInALifetimeBundles": {
            "a": {"orderInLine": 2, "content": [{"contentType": 4, "amount": 1}]},
            "b": {"orderInLine": 1, "content": [{"contentType": 4, "amount": 1}]}},
        "DailyOffers": {"empty": {"discountPercentage": 5}}})")});
    ASSERT_EQ(offers.onceInALifetimeBundles.size(), 2);
    EXPECT_EQ(offers.onceInALifetimeBundles[0].id, "b");
    EXPECT_TRUE(offers.dailyOffers.empty());
}

TEST(SpecialOffers, ADailyOfferIsItsFirstRewardAndTheRest) {
    const Rewards all = {{Cash, 1}, {Torches, 2}, {Diamonds, 3}};
    // One offer becomes two deals, told apart by the suffix of the key. The second grants only the
    // remaining rewards but records all three.
    const auto deals = DailyOffer({.id = "x", .content = all}, 1000);
    EXPECT_EQ(deals[0].boughtKey, "1000x");
    EXPECT_EQ(deals[0].recorded, Rewards{all[0]});
    EXPECT_EQ(deals[1].boughtKey, "1000xOTHER");
    EXPECT_EQ(deals[1].rewards, (Rewards{all[1], all[2]}));
    EXPECT_EQ(deals[1].recorded, all);
}

TEST(PopUpOffers, EachProductsPriceLeadsBackToIt) {
    for (int step = 0; step <= 5; ++step) {
        const std::string id = ProductId("monetization_offer_" + std::to_string(step));
        // This holds only while the offers' prices differ: two products at one price could not
        // both be found by it.
        EXPECT_EQ(GetProductIdByPrice(FindProduct(id)->productPrice), id);
    }
    EXPECT_EQ(GetProductIdByPrice(99.99f), ProductId("monetization_offer_5"));
}

TEST(PopUpOffers, ADoubleOfferIsToppedUpToFourRewards) {
    // The bought amounts are doubled, 500 to 1000 and 2 to 4, and two kinds that were not bought
    // fill the four places.
    const Deal offer = CreateDoubleOffer(Bought({{Diamonds, 500}, {GoldSafes, 2}}, 9.99f));
    EXPECT_EQ(offer.productId, ProductId("monetization_offer_1"));
    EXPECT_EQ(
        offer.rewards,
        (Rewards{
            {Diamonds, 1000}, {GoldSafes, 4}, {Torches8HoursProduction, 1}, {DiamondSafes, 1}}));
}

TEST(PopUpOffers, TheDailyOneHoldsTheFourFavouritesAtTheAveragePrice) {
    // The prices average 13.32, which leads to step 2. Diamonds were bought twice and come first,
    // with 900 and not the sum. The other kinds were bought once and keep their order, so
    // BronzeSafes, the fifth, is left out.
    const Deal offer = CreateMonetizationOffer({
        Bought({{Cash, 1}, {Torches, 1}, {Diamonds, 900}}, 4.99f),
        Bought({{Diamonds, 100}, {GoldSafes, 1}}, 9.99f),
        Bought({{BronzeSafes, 7}}, 24.99f),
    });
    EXPECT_EQ(offer.productId, ProductId("monetization_offer_2"));
    EXPECT_EQ(offer.rewards, (Rewards{{Diamonds, 900}, {Cash, 1}, {Torches, 1}, {GoldSafes, 1}}));
}

}  // namespace
}  // namespace game
