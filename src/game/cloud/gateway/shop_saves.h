#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "game/cloud/records/purchase_records.h"

// Safes, the daily ladders, offers and store purchases.
namespace game::RealtimeSaveManager {

void SaveNumberOfSafes(int numberOfSafes, std::string_view safeName);

void SaveDailyAdsRewardStep(int step);
void SaveDailyAdsTimestamp();
void SaveDailySafesRewardStep(int step);
void SaveDailySafesTimestamp();

void SaveSpecialOfferPurchase(std::string_view offerId);
void SaveLastOfferTime(std::int64_t timestamp);
void SaveLastConsecutiveLossesOfferTime(std::int64_t timestamp);

// Yields the record's key once it is stored, for the monetization manager's own list.
engine::Task<std::string> SavePurchaseHistory(const PurchaseData& purchaseData);
void UpdateDoubleOfferShown(std::string_view key);
void SaveBoughtAnIapBefore();

// The operator's records of who spent what, and of which promo code brought them.
void SaveAffiliatePurchase(float amountSpent, std::string token, std::string productId);
void RegisterAffiliate();

}  // namespace game::RealtimeSaveManager
