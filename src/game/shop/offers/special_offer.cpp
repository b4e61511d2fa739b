/*
 * Reads the shop's special offers from a database snapshot and turns them into deals that name a
 * product, its rewards and a key. A bundle becomes one deal, while daily and weekly offers are
 * split into two that are sold as separate products. Offers without content are dropped on
 * reading, which the split relies on, since it takes the first reward without checking.
 */
#include "game/shop/offers/special_offer.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/cloud/records/record_json.h"
#include "game/core/content/content_helper.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/shop/store/products.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

std::string Listed(const std::string& head, const std::vector<Content>& rewards) {
    std::string text = head + ":\n\n";
    for (const auto& [type, amount] : rewards) {
        text += fmt::format("- {} {}\n", KMBHelper::Create(amount, false),
                            ContentHelper::GetContentTypeString(type, amount));
    }
    return text;
}

std::vector<SpecialOffer> LoadSpecialOffers(const services::Snapshot& group) {
    std::vector<SpecialOffer> offers;
    for (const services::Snapshot& child : group.Children()) {
        auto offer = FromJson<SpecialOffer>(child.RawJson());
        // The id is the node's key in the database, as MapFields does not read one from the
        // record.
        offer.id = child.Key();
        if (!offer.content.empty()) {
            offers.push_back(std::move(offer));
        }
    }
    return offers;
}

std::vector<Deal> SplitInTwo(const SpecialOffer& offer, std::int64_t periodStart,
                             const std::string& title, const std::string& product) {
    const std::vector<Content>& all = offer.content;
    // The start of the period is part of the key, so the same offer gets a new one each period:
    // 1000 and "abc" give 1000abc, and 1000abcOTHER for the second deal.
    const std::string key = std::to_string(periodStart) + offer.id;
    return {
        {title, ProductId(product + "_1"), {all.front()}, all, key},
        {title, ProductId(product + "_2"), {all.begin() + 1, all.end()}, all, key + "OTHER"},
    };
}

}  // namespace

std::string Deal::GetBody() const {
    return Listed(Strings::ThisPackageContains(), rewards);
}

std::string Deal::GetSuccessfullyPurchasedBody() const {
    return Listed(Strings::SuccessfullyPurchased(), rewards);
}

void MapFields(FieldMapper& map, SpecialOffer& offer) {
    map("content", offer.content);
    map("discountPercentage", offer.discountPercentage);
    map("smallOffer", offer.smallOffer);
    map("orderInLine", offer.orderInLine);
    map("offerName", offer.offerName);
    map("message", offer.message);
}

SpecialOffers SpecialOffers::Read(const services::Snapshot& node) {
    SpecialOffers offers{
        .onceInALifetimeBundles = LoadSpecialOffers(node.Child("OnceInALifetimeBundles")),
        .dailyOffers = LoadSpecialOffers(node.Child("DailyOffers")),
        .weeklyOffers = LoadSpecialOffers(node.Child("WeeklyOffers")),
        .dailyOffersTimestamp = node.Child("dailyOffersTimestamp").Int64(),
        .weeklyOffersTimestamp = node.Child("weeklyOffersTimestamp").Int64(),
    };
    // Only the bundles are sorted; daily and weekly offers keep their stored order, as do bundles
    // with an equal orderInLine.
    std::ranges::stable_sort(offers.onceInALifetimeBundles, {}, &SpecialOffer::orderInLine);
    return offers;
}

Deal OnceInALifetimeBundle(const SpecialOffer& bundle) {
    // The key is the bundle's id alone, with no period in it, so it does not change with time.
    return {bundle.offerName,
            ProductId(bundle.smallOffer ? "special_bundle_1" : "special_bundle_2"), bundle.content,
            bundle.content, bundle.id};
}

std::vector<Deal> DailyOffer(const SpecialOffer& offer, std::int64_t periodStart) {
    std::vector<Deal> deals = SplitInTwo(offer, periodStart, Strings::DailyOffer(), "daily_offer");
    // SplitInTwo records the whole content for both deals. For content A, B and C, the first deal
    // now records only A, while the second still records all three.
    deals.front().recorded = deals.front().rewards;
    return deals;
}

std::vector<Deal> WeeklyOffer(const SpecialOffer& offer, std::int64_t periodStart) {
    return SplitInTwo(offer, periodStart, Strings::WeeklyOffer(), "weekly_offer");
}

}  // namespace game
