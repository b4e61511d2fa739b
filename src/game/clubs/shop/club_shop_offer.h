#pragma once

#include <vector>

#include "game/core/content/content.h"

namespace game {

// Something that contribution points buy.
struct ClubShopOffer {
    // The offers of data/clubs/shop.json.
    static std::vector<ClubShopOffer> LoadAll();

    Content content;
    int price = 0;
    bool forEveryone = false;  // A gift, which every member finds in their mail.
    bool showAmount = true;
};

}  // namespace game
