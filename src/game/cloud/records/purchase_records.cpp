/*
 * Creates purchase history entries with a fresh id and maps purchases, affiliates and mail to
 * their stored keys. Lists of Content are mapped element by element through FieldMapper.
 */
#include "game/cloud/records/purchase_records.h"

#include <fmt/format.h>

#include "engine/math/random.h"

namespace game {
namespace {

// A random (version 4) GUID.
std::string NewGuid() {
    // The first draw fills the first three groups and the second draw the last two.
    const std::uint64_t high = engine::Random::Cosmetic().Bits();
    const std::uint64_t low = engine::Random::Cosmetic().Bits();
    // The literal 4 is the version digit. The fourth group takes 14 bits of `low` under 0x8000, so
    // it lies between 8000 and bfff, as the GUID variant requires.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, 0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace

PurchaseData PurchaseData::Create(std::vector<Content> content, std::int64_t timestamp, float price,
                                  bool shownDoubleOffer) {
    // The values follow the member order of PurchaseData, so reordering its members means
    // reordering them here. The orderId starts empty.
    return {NewGuid(), std::move(content), timestamp, price, shownDoubleOffer, {}};
}

void MapFields(FieldMapper& map, PurchaseData& purchase) {
    map("purchaseId", purchase.purchaseId);
    map("content", purchase.content);
    map("timestamp", purchase.timestamp);
    map("price", purchase.price);
    map("shownDoubleOffer", purchase.shownDoubleOffer);
    map("orderId", purchase.orderId);
}

void MapFields(FieldMapper& map, Purchase& purchase) {
    map("productId", purchase.productId);
    map("token", purchase.token);
    map("promoCode", purchase.promoCode);
    map("timestamp", purchase.timestamp);
    map("amount", purchase.amount);
    map("userId", purchase.userId);
    // When the key is absent on a read, the struct's "Android" stays.
    map("OS", purchase.OS);
}

void MapFields(FieldMapper& map, Affiliate& affiliate) {
    map("promoCode", affiliate.promoCode);
    map("userId", affiliate.userId);
    map("registerTimestamp", affiliate.registerTimestamp);
    map("OS", affiliate.OS);
}

void MapFields(FieldMapper& map, MailLoad& mail) {
    map("title", mail.title);
    map("message", mail.message);
    map("infoTitle", mail.infoTitle);
    map("info", mail.info);
    map("playerId", mail.playerId);
    // The key is "contents" here but "content" in PurchaseData.
    map("contents", mail.contents);
}

}  // namespace game
