#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/content/content.h"
#include "game/goons/definitions/kinds.h"

namespace game {

// The definition of a side hustle, from data/fights/side_hustles.json.
struct GoonSideHustleModel {
    static constexpr int MAX_GOONS = 3;
    static constexpr std::size_t REWARDS = 2;

    // One for each rarity of goon, in that order.
    static const std::vector<GoonSideHustleModel>& All();

    // Also the key of its saved record.
    int Id() const { return static_cast<int>(neededGoonRarity); }

    std::string name;
    GoonRarity neededGoonRarity = GoonRarity::Casual;
    int neededGoons = 1;
    std::int64_t duration = 0;  // Milliseconds.
    int xpRewardForEachGoon = 0;
    std::vector<Content> rewards;
    int finishForDiamondsPrice = 0;
};

}  // namespace game
