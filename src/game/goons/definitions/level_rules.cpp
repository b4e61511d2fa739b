#include "game/goons/definitions/level_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/math/numbers.h"

namespace game {
namespace {

constexpr std::array RARITY_LEVEL_BOUNDARIES{10, 30, 60, 100};
constexpr int CAP_PRICE_FACTOR = 3;

std::int64_t StartOfLevel(std::int64_t level) {
    return 50 * level * (level - 1);
}

}  // namespace

int LevelCap(int rarityOrStar) {
    return RARITY_LEVEL_BOUNDARIES[std::clamp<int>(rarityOrStar, 0,
                                                   RARITY_LEVEL_BOUNDARIES.size() - 1)];
}

int GetXPForLevel(int level) {
    return engine::ToInt(StartOfLevel(level));
}

int GetLevelForXp(int xp) {
    // Counted up rather than solved: a float's square root is a level too high just below a start.
    int level = 1;
    while (xp >= StartOfLevel(level + 1)) {
        ++level;
    }
    return level;
}

int GetUpgradeTorchPrice(int level) {
    // The dear steps are those of a Legend's cycle, whatever the rarity.
    const int position = (level - 1) % RARITY_LEVEL_BOUNDARIES.back() + 1;
    const bool atCap =
        std::ranges::find(RARITY_LEVEL_BOUNDARIES, position) != RARITY_LEVEL_BOUNDARIES.end();
    return engine::ToInt(StartOfLevel(level + 1) * (atCap ? CAP_PRICE_FACTOR : 1));
}

bool IsAtLevelCap(int rarity, int level, int starLevel, int essenceLevel) {
    const int cycle = LevelCap(rarity);

    // A Casual has no star to lose, so only its essence tells that the next cycle is open.
    if (rarity == 0 && level == essenceLevel * cycle) {
        return false;
    }
    return (level - 1) % cycle + 1 == LevelCap(starLevel);
}

UpgradeStep NextUpgradeStep(int rarity, int level, int starLevel, bool canGainEssence) {
    const int position = level % LevelCap(rarity);
    if (position == 0) {
        return canGainEssence ? UpgradeStep::Essence : UpgradeStep::MaxedOut;
    }
    return position == LevelCap(starLevel) ? UpgradeStep::StarUp : UpgradeStep::LevelUp;
}

}  // namespace game
