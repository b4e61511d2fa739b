#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/prelude.h"
#include "game/shop/offers/special_offer.h"

namespace game {

// The offers page. It reads the operators' offers when it is first shown, and knows which of them
// the player has bought.
class SpecialOffersManager : public Component {
public:
    static inline Handle<SpecialOffersManager> instance;

    using Component::Component;

    bool IsPurchased(const std::string& key) const { return purchasedOffers.contains(key); }
    // Stores the key with the server's time; the page shows it a moment later.
    void AddToPurchasedOffers(const std::string& key);

    // Done once the page has its full length, or has failed to load.
    Task<> Loading() const { return loading; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void InitPurchasedOffers();

    static constexpr float REBUILD_DELAY = 0.1f;

    Task<> LoadSpecialOffers();
    Task<> RebuildSoon();
    void UpdateUI() const;
    void AddHolder(std::string_view address, const Object& parent, const SpecialOffer& offer,
                   const std::vector<Deal>& deals) const;
    void UpdateTimerTexts() const;

    std::optional<SpecialOffers> offers;
    std::set<std::string> purchasedOffers;
    Task<> loading;

    Object loadingIndicator = Find("loadingIndicator");
    Text loadingText = Find<Text>("loadingText");
    Object content = Find("offersContent");
    Object onceInALifetimeBundlesParent = Find("onceInALifetimeBundlesParent");
    Object dailyOffersParent = Find("dailyOffersParent");
    Object weeklyOffersParent = Find("weeklyOffersParent");
    Text dailyOffersTimerText = Find<Text>("dailyOffersTimerText");
    Text weeklyOffersTimerText = Find<Text>("weeklyOffersTimerText");
};

}  // namespace game
