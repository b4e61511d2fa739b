/*
 * Weighs combat stats into single numbers through one weighted sum. TorchValue takes the
 * definition's own stats at its last level and leaves the rarity factor out, while PowerOf takes
 * the stats it is given and scales them by rarity.
 */
#include "game/goons/definitions/data.h"

#include <cmath>

#include "engine/math/numbers.h"
#include "game/goons/definitions/level_rules.h"

namespace game {
namespace {

constexpr float DAMAGE_TORCH_VALUE = 35;
constexpr float ARMOR_TORCH_VALUE = 20;
constexpr float CRITICAL_TORCH_VALUE = 50;
constexpr float HEALTH_TORCH_VALUE = 2.67f;

// With a factor of 1, 100 damage and nothing else is worth 35 * 100 * 0.01 = 35.
float Worth(float damage, float armor, float critical, float health, float factor) {
    return (DAMAGE_TORCH_VALUE * damage * factor + ARMOR_TORCH_VALUE * armor * factor +
            CRITICAL_TORCH_VALUE * critical * factor + HEALTH_TORCH_VALUE * health * factor) *
           0.01f;
}

}  // namespace

int Data::MaxLevel() const {
    return LevelCap(baseRarity);
}

// Rarity 1 is the neutral one: 0 gives 1 / 1.2, about 0.83, 1 gives 1, and 3 gives 1.2 * 1.2 =
// 1.44.
float Data::RarityMultiplier() const {
    return std::pow(RARITY_MULTIPLIER, static_cast<float>(baseRarity - 1));
}

int Data::TorchValue() const {
    const float level = MaxLevel();
    return engine::ToInt(Worth(perLevelBonus.damage * level + baseStats.damage,
                               perLevelBonus.armor * level + baseStats.armor,
                               perLevelBonus.critical * level + baseStats.critical,
                               perLevelBonus.health * level + baseStats.health, 1));
}

float Data::PowerOf(const CombatStats& stats) const {
    return Worth(stats.damage, stats.armor, stats.critical, stats.health, RarityMultiplier());
}

}  // namespace game
