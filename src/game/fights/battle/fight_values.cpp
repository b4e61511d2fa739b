/*
 * Turns a goon's stats into the numbers used in a fight, and works out what a blow costs its
 * target. Stats are cut to whole units before any multiplier, while a blow is rounded once, at the
 * end.
 */
#include "game/fights/battle/fight_values.h"

#include "engine/math/numbers.h"

namespace game {
namespace {

constexpr int HUNDREDTHS = 100;
constexpr int BEGINNER_DAMAGE_DIVISOR = 3;
constexpr float CRITICAL_MULTIPLIER = 1.75f;
constexpr float ARMOR_THAT_HALVES = 10000;

// By goon type; the attack clips in assets/models strike at the same moments.
constexpr int ATTACK_TAKE_DAMAGE_DELAYS[] = {960, 540, 720};

}  // namespace

FightValues FightValues::Of(const CombatStats& stats, GoonType type, float multiplier) {
    // Integer division drops the remainder first: 1299 becomes 12, and a multiplier of 1.2 then
    // gives 14.4, so 14.
    const auto whole = [multiplier](int hundredths) {
        const int units = hundredths / HUNDREDTHS;
        return engine::RoundToInt(static_cast<float>(units) * multiplier);
    };
    return {
        .damage = whole(stats.damage),
        .armor = whole(stats.armor),
        .critical = static_cast<float>(engine::Round(stats.critical * multiplier)),
        .health = whole(stats.health),
        .attackTakeDamageDelay = ATTACK_TAKE_DAMAGE_DELAYS[static_cast<int>(type)],
    };
}

FightValues FightValues::AgainstBeginners() const {
    FightValues eased = *this;
    eased.critical = 0;
    // Whole-number division: 10 becomes 3, and anything below 3 becomes 0.
    eased.damage /= BEGINNER_DAMAGE_DIVISOR;
    return eased;
}

// A critical blow of 40 swings for 70; armor of 2500 leaves 70 * 10000 / 12500 = 56, and a bonus
// of 1.1 makes that 61.6, so 62.
int BlowDamage(int damage, bool critical, int targetArmor, float bonus) {
    const float swing = static_cast<float>(damage) * (critical ? CRITICAL_MULTIPLIER : 1);
    const float felt =
        swing * ARMOR_THAT_HALVES / (static_cast<float>(targetArmor) + ARMOR_THAT_HALVES);
    return engine::RoundToInt(felt * bonus);
}

}  // namespace game
