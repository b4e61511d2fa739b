#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/cloud/records/record_json.h"
#include "game/core/content/content.h"

namespace game {

// An entry of the player's own purchase history.
struct PurchaseData {
    // A record with a fresh random `purchaseId`.
    static PurchaseData Create(std::vector<Content> content, std::int64_t timestamp, float price,
                               bool shownDoubleOffer);

    std::string purchaseId;
    std::vector<Content> content;
    std::int64_t timestamp = 0;
    float price = 0;
    bool shownDoubleOffer = false;
    std::string orderId;  // The store's, by which a second delivery is recognised.
};

// The operator's receipt of a store purchase.
struct Purchase {
    std::string productId;
    std::string token;
    std::string promoCode;
    std::int64_t timestamp = 0;
    float amount = 0;
    std::int64_t userId = 0;
    std::string OS = "Android";
};

// Tells the operator which promo code brought a player.
struct Affiliate {
    std::string promoCode;
    std::int64_t userId = 0;
    std::int64_t registerTimestamp = 0;
    std::string OS = "Android";
};

// A letter in the mailbox, or a gift bought in the club shop.
struct MailLoad {
    std::string title;
    std::string message;
    std::string infoTitle;
    std::string info;
    std::string playerId;  // The sender; empty for the game's own mail.
    std::vector<Content> contents;
};

void MapFields(FieldMapper& map, PurchaseData& purchase);
void MapFields(FieldMapper& map, Purchase& purchase);
void MapFields(FieldMapper& map, Affiliate& affiliate);
void MapFields(FieldMapper& map, MailLoad& mail);

}  // namespace game
