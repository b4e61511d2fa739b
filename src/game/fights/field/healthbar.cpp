/*
 * Hands a side's colours and the current health to the bar's properties.
 */
#include "game/fights/field/healthbar.h"

#include "game/fights/director/fight_settings.h"

namespace game {

void Healthbar::SetColors(bool isAttacker) const {
    const FightSettings& settings = FightSettings::Get();
    Set("healthColor", settings.Colors(isAttacker).health);
    Set("damageTakenColor", settings.Colors(isAttacker).healthMissing);
    Set("drainSeconds", settings.healthBarAnimationDuration);
}

void Healthbar::AnimateHealthbar(int health, int maxHealth) const {
    // The cast keeps the fraction, so 30 of 40 gives 0.75; a maximum of 0 gives an empty bar.
    Set("healthPercent", maxHealth > 0 ? static_cast<double>(health) / maxHealth : 0);
}

}  // namespace game
