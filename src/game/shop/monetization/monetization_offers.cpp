/*
 * Builds the deals for the offer pop-up from a purchase to be doubled, from the whole purchase
 * history, or from a fixed list. Each route ends in the same helper, which fills short reward
 * lists and maps the price to one of six products. Nothing here keeps state, and the history
 * passed in is left unchanged.
 */
#include "game/shop/monetization/monetization_offers.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "game/shop/store/products.h"

namespace game::MonetizationOffers {
namespace {

using enum ContentType;

constexpr float PRICE_STEP = 5;
constexpr int LAST_PRICE_STEP = 5;
constexpr std::size_t FULL_OFFER = 4;
constexpr Content TOP_UPS[] = {{Torches8HoursProduction, 1}, {DiamondSafes, 1}, {Diamonds, 100}};

Deal ToppedUp(std::vector<Content> rewards, float price) {
    // Extras are added in order until the list is full: two rewards gain the torches and the safe
    // but no diamonds, and four or more stay as they are.
    for (const Content& extra : TOP_UPS) {
        if (rewards.size() < FULL_OFFER) {
            rewards.push_back(extra);
        }
    }
    return {"", GetProductIdByPrice(price), rewards, rewards, ""};
}

// Four rewards already make a full offer, so nothing is added, and the price of 0 selects step 0.
Deal FixedOffer(int diamondSafes) {
    return ToppedUp({{Diamonds, 1000},
                     {DiamondSafes, diamondSafes},
                     {Torches8HoursProduction, 3},
                     {GoonabolicConsumables, 3}},
                    0);
}

// Each type with the largest amount that was ever bought of it, the most frequent first.
std::vector<Content> CalculateMostPurchasedContent(const std::vector<PurchaseData>& history) {
    struct MostCommonContent : Content {
        int frequency = 1;
    };
    std::vector<MostCommonContent> counted;
    for (const PurchaseData& purchase : history) {
        for (const Content& reward : purchase.content) {
            const auto met = std::ranges::find(counted, reward.contentType, &Content::contentType);
            if (met == counted.end()) {
                counted.push_back({reward});
            } else {
                // Bought as 100 and later as 500, a type keeps 500 with a frequency of 2; amounts
                // are not summed.
                met->amount = std::max(met->amount, reward.amount);
                ++met->frequency;
            }
        }
    }
    // A stable sort leaves equally frequent types in the order in which the history first names
    // them.
    std::ranges::stable_sort(counted, std::greater(), &MostCommonContent::frequency);
    return {counted.begin(), counted.end()};
}

}  // namespace

std::string GetProductIdByPrice(float price) {
    // A price of 10 gives step 2; 60 would give 12 and is held at 5.
    const int step = std::clamp(engine::ToInt(price / PRICE_STEP), 0, LAST_PRICE_STEP);
    return ProductId("monetization_offer_" + std::to_string(step));
}

Deal CreateDoubleOffer(const PurchaseData& purchase) {
    std::vector<Content> rewards = purchase.content;
    for (Content& reward : rewards) {
        reward.amount = engine::ToInt(2.0 * reward.amount);
    }
    return ToppedUp(rewards, purchase.price);
}

Deal CreateMonetizationOffer(const std::vector<PurchaseData>& history) {
    if (history.empty()) {
        return FixedOffer(20);
    }
    float spent = 0;
    for (const PurchaseData& purchase : history) {
        spent += purchase.price;
    }
    std::vector<Content> favourites = CalculateMostPurchasedContent(history);
    favourites.resize(std::min(favourites.size(), FULL_OFFER));
    // An empty history has returned early, so there is no division by zero; prices of 5, 10 and 15
    // average 10.
    return ToppedUp(favourites, spent / history.size());
}

Deal CreateLostFightsOffer() {
    return FixedOffer(10);
}

}  // namespace game::MonetizationOffers
