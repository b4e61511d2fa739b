#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/cloud/records/purchase_records.h"
#include "game/prelude.h"
#include "game/shop/offers/special_offer.h"

namespace services {
class Snapshot;
}

namespace game {

// Puts an offer in front of the player on their return to the city, when one is due: their last
// purchase doubled, the offer of the day, or comfort after a run of defeats.
class MonetizationManager : public Component {
public:
    static inline Handle<MonetizationManager> instance;

    using Component::Component;

    // The saved game's "monetizationManager" and "purchaseHistory".
    void LoadData(const services::Snapshot& saved, const services::Snapshot& history);

    // `key` is where the record is stored.
    void AddPurchaseData(std::string key, PurchaseData purchaseData);
    bool HasDelivered(std::string_view orderId) const;

    // A draw is neither.
    void IncreaseConsecutiveLosses() { ++consecutiveLosses; }
    void ResetConsecutiveLosses() { consecutiveLosses = 0; }

    void ClosePopup();

private:
    void OnCreated() override;
    void CheckUpdates();
    std::optional<Deal> CheckDoubleOffer();
    std::optional<Deal> CheckTimedOffer();
    std::optional<Deal> CheckLostFightsOffer();
    Task<> ShowPopup(Deal offer);

    // Oldest first.
    std::vector<PurchaseData> purchaseDataHistory;
    std::string latestPurchaseKey;

    std::int64_t timeOfLastOfferShown = 0;
    std::int64_t timeOfLastConsecutiveLossesOfferShown = 0;
    int consecutiveLosses = 0;

    Task<> pending;
    Object monetizationPopup;
};

}  // namespace game
