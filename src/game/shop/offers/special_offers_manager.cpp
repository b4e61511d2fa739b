/*
 * Runs the offers page from the stored purchases and the operators' offers. Purchases arrive with
 * the general load and offers with the first showing of the page, so either may come first. The
 * set of purchased keys decides which bundle is shown and which deals can still be bought. A new
 * key is saved at once and leads to a rebuild of the holders after a short delay.
 */
#include "game/shop/offers/special_offers_manager.h"

#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/shop_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/text/strings.h"
#include "game/shop/offers/special_offer_holder.h"

namespace game {

REGISTER_COMPONENT(SpecialOffersManager);

void SpecialOffersManager::OnCreated() {
    LoadManager::WhenLoaded(this, [this] { InitPurchasedOffers(); });
}

// The keys read are recorded as a purchase is, so that each is stored again with the time of the
// load.
void SpecialOffersManager::InitPurchasedOffers() {
    for (const auto& bought : LoadManager::instance->purchasedOffersSnapshot.Children()) {
        AddToPurchasedOffers(bought.Key());
    }
}

void SpecialOffersManager::OnEnabled() {
    // A read that is still running is not started twice, while one that failed is tried again the
    // next time the page is enabled.
    if (!offers && loading.IsDone()) {
        loading = LoadSpecialOffers();
    }
}

void SpecialOffersManager::AddToPurchasedOffers(const std::string& key) {
    // A key that is already in the set is neither saved nor drawn a second time.
    if (purchasedOffers.insert(key).second) {
        RealtimeSaveManager::SaveSpecialOfferPurchase(key);
        RebuildSoon();
    }
}

// A moment later, so that nothing that draws the page comes between the key and what it pays.
Task<> SpecialOffersManager::RebuildSoon() {
    co_await Seconds(REBUILD_DELAY);
    // The page is drawn once the operators' offers have been read.
    if (offers) {
        UpdateUI();
    }
}

Task<> SpecialOffersManager::LoadSpecialOffers() {
    loadingText.Set(Strings::LoadingSpecialOffers());
    const auto read = RealtimeSaveManager::specialOffersPath.Read();
    // A timeout is treated like a failed read: `offers` stays empty, which is what allows another
    // try.
    if (!co_await FinishesWithin(read, LoadManager::STEP_TIMEOUT) || read.Failed()) {
        loadingText.Set(Strings::LoadingFailed() + "\n" + Strings::PleaseTryAgainLater());
        co_return;
    }
    // This has to come before the calls below, which use `offers` without checking it.
    offers = SpecialOffers::Read(read.Result());
    loadingIndicator.SetActive(false);
    content.SetActive(true);
    UpdateUI();
    UpdateTimerTexts();
    Repeat(1, 1, [this] { UpdateTimerTexts(); });
}

void SpecialOffersManager::UpdateUI() const {
    for (const Object& parent :
         {onceInALifetimeBundlesParent, dailyOffersParent, weeklyOffersParent}) {
        for (const Object& holder : parent.Children()) {
            holder.SetActive(false);
            holder.Release();
        }
    }

    const auto& bundles = offers->onceInALifetimeBundles;
    // Bundles are offered one at a time, in line. With the first of three bought, the second is
    // shown; with all three bought, the whole section is hidden.
    const auto next = std::ranges::find_if(
        bundles, [this](const SpecialOffer& bundle) { return !IsPurchased(bundle.id); });
    onceInALifetimeBundlesParent.SetActive(next != bundles.end());
    if (next != bundles.end()) {
        AddHolder("OnceInALifetimeBundleHolder", onceInALifetimeBundlesParent, *next,
                  {OnceInALifetimeBundle(*next)});
    }
    for (const SpecialOffer& offer : offers->dailyOffers) {
        AddHolder("DailyOfferHolder", dailyOffersParent, offer,
                  DailyOffer(offer, offers->dailyOffersTimestamp));
    }
    for (const SpecialOffer& offer : offers->weeklyOffers) {
        AddHolder("WeeklyOfferHolder", weeklyOffersParent, offer,
                  WeeklyOffer(offer, offers->weeklyOffersTimestamp));
    }
}

void SpecialOffersManager::AddHolder(std::string_view address, const Object& parent,
                                     const SpecialOffer& offer,
                                     const std::vector<Deal>& deals) const {
    const Object holder = Object::Instantiate(address, parent);
    holder.SetName(offer.id);
    holder.Set("discountPercentage", offer.discountPercentage);
    // Only a template that has a `message` shows the offer's texts.
    if (holder.Has("message")) {
        holder.Set("title", offer.offerName);
        holder.Set("message", offer.message);
    }
    const auto views = holder.GetComponentsInChildren<SpecialOfferHolder>();
    // Deals go to the views in the order in which the template holds them. A template with fewer
    // views than deals makes `at` throw.
    for (std::size_t i = 0; i < deals.size(); ++i) {
        views.at(i)->Init(deals[i]);
    }
}

void SpecialOffersManager::UpdateTimerTexts() const {
    const auto timeUntil = [](std::int64_t end) {
        return TimeManager::ConvertLongTimestampToHHMMSSString(
            end - TimeManager::instance->CurrentTimestamp());
    };
    // The stored timestamp is the start of the period, in milliseconds. For a day that began 23
    // hours ago, 86,400,000 - 82,800,000 leaves 3,600,000, which is one hour.
    dailyOffersTimerText.Set(
        timeUntil(offers->dailyOffersTimestamp + TimeManager::MILLISECONDS_IN_A_DAY));
    weeklyOffersTimerText.Set(
        timeUntil(offers->weeklyOffersTimestamp + TimeManager::MILLISECONDS_IN_A_WEEK));
}

}  // namespace game
