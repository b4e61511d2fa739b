#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/content/content.h"

namespace services {
class Snapshot;
}

namespace game {

// One thing that a buy button sells.
struct Deal {
    // The rewards as a list, before and after the purchase.
    std::string GetBody() const;
    std::string GetSuccessfullyPurchasedBody() const;

    std::string title;
    std::string productId;
    std::vector<Content> rewards;
    std::vector<Content> recorded;  // What the purchase history lists for it.
    std::string boughtKey;          // Marks it as bought; empty for what can be bought again.
};

// An offer as the operators wrote it. The last four fields are those of bundles.
struct SpecialOffer {
    std::string id;
    std::vector<Content> content;
    int discountPercentage = 0;

    bool smallOffer = false;  // Sold at the lower of the two prices.
    int orderInLine = 0;
    std::string offerName;
    std::string message;
};

void MapFields(FieldMapper& map, SpecialOffer& offer);

// The database's "SpecialOffers", without offers that hold nothing.
struct SpecialOffers {
    static SpecialOffers Read(const services::Snapshot& node);

    std::vector<SpecialOffer> onceInALifetimeBundles;  // In line.
    std::vector<SpecialOffer> dailyOffers;
    std::vector<SpecialOffer> weeklyOffers;

    // When the current day and week began.
    std::int64_t dailyOffersTimestamp = 0;
    std::int64_t weeklyOffersTimestamp = 0;
};

// A bundle is sold whole and once. A daily or weekly offer is two deals, its first reward and the
// rest, and each can be bought once in the period that began at `periodStart`.
Deal OnceInALifetimeBundle(const SpecialOffer& bundle);
std::vector<Deal> DailyOffer(const SpecialOffer& offer, std::int64_t periodStart);
std::vector<Deal> WeeklyOffer(const SpecialOffer& offer, std::int64_t periodStart);

}  // namespace game
