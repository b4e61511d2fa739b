/*
 * Records what the player gets from the shop: safes, the steps of the daily ladders, offers shown
 * or bought, and purchases. Most of it goes under the player's own node, but affiliate records go
 * to shared lists and therefore carry the user id and promo code themselves. Those two come from
 * the profile in memory, so PlayerProfileManager and TimeManager must be ready before an affiliate
 * record is made.
 */
#include "game/cloud/gateway/shop_saves.h"

#include <cmath>

#include "game/cloud/gateway/primitives.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"

namespace game::RealtimeSaveManager {

void SaveNumberOfSafes(int numberOfSafes, std::string_view safeName) {
    SaveValueWithoutPlayerId(PlayerPath() / "safes" / safeName / "numberOfSafes", numberOfSafes);
}

void SaveDailyAdsRewardStep(int step) {
    SaveValue(usersPath, step, "dailyAds/rewardStep");
}

void SaveDailyAdsTimestamp() {
    SaveTimestamp(usersPath, "dailyAds/timestamp");
}

void SaveDailySafesRewardStep(int step) {
    SaveValue(usersPath, step, "dailySafes/rewardStep");
}

void SaveDailySafesTimestamp() {
    SaveTimestamp(usersPath, "dailySafes/timestamp");
}

void SaveSpecialOfferPurchase(std::string_view offerId) {
    // The time is stored directly at the offer's key, so buying the same offer again replaces it.
    SaveTimestampWithoutPlayerId(PurchasedOffersPath() / offerId);
}

void SaveLastOfferTime(std::int64_t timestamp) {
    // Stores the time that the caller passes, unlike the ladder timestamps above.
    SaveValue(usersPath, timestamp, "monetizationManager/timeOfLastOfferShown");
}

void SaveLastConsecutiveLossesOfferTime(std::int64_t timestamp) {
    SaveValue(usersPath, timestamp, "monetizationManager/timeOfLastConsecutiveLossesOfferShown");
}

engine::Task<std::string> SavePurchaseHistory(const PurchaseData& purchaseData) {
    return SaveValueWithFirebaseKey(PlayerPath() / "purchaseHistory", ToJson(purchaseData));
}

void UpdateDoubleOfferShown(std::string_view key) {
    // `key` is the one that SavePurchaseHistory yields, so that task has to finish first. The flag
    // is added inside the stored record.
    SaveValueWithoutPlayerId(PlayerPath() / "purchaseHistory" / key / "shownDoubleOffer", true);
}

void SaveBoughtAnIapBefore() {
    SaveValue(usersPath, true, "boughtAnIapBefore");
}

void SaveAffiliatePurchase(float amountSpent, std::string token, std::string productId) {
    const User& player = PlayerProfileManager::instance->ThisUser();
    const Purchase purchase{
        .productId = std::move(productId),
        .token = std::move(token),
        .promoCode = player.promoCode,
        .timestamp = TimeManager::instance->CurrentTimestamp(),
        .amount = std::nearbyint(amountSpent * 100) / 100,
        .userId = player.userId,
    };
    SaveRawJsonWithoutPlayerId(transactionsPath / NewKey(), ToJson(purchase));
}

void RegisterAffiliate() {
    const User& player = PlayerProfileManager::instance->ThisUser();
    const Affiliate affiliate{
        .promoCode = player.promoCode,
        .userId = player.userId,
        .registerTimestamp = TimeManager::instance->CurrentTimestamp(),
    };
    // A fresh key for each call means that a second call adds another record and does not replace
    // the first.
    SaveRawJsonWithoutPlayerId(affiliatesPath / NewKey(), ToJson(affiliate));
}

}  // namespace game::RealtimeSaveManager
