#include "game/fights/end_screen/end_screen_goon_script.h"

#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/fights/battle/fighter_script.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

// From six figures on, the amounts are shortened and set close, so that both fit under the card at
// the least size that text has; the goon's own screen shows them in full.
constexpr int SHORTENED_FROM = 100'000;

std::string ExperienceText(int xp, int needed) {
    if (needed < SHORTENED_FROM) {
        return fmt::format("{} / {}", xp, needed);
    }
    return KMBHelper::Create(xp, true) + "/" + KMBHelper::Create(needed, true);
}

void ShowShare(const Slider& slider, int amount, int whole) {
    slider.SetRange(0, static_cast<float>(std::max(whole, 1)));
    slider.SetValue(static_cast<float>(amount));
}

}  // namespace

void EndScreenGoonScript::SetGoon(Handle<GoonScript> goon, const FighterScript& fighter,
                                  int damageOfItsSide) const {
    goonIconController->LoadAsEventGoon(goon);
    deadIcon.SetActive(!fighter.IsAlive());
    ShowShare(healthSlider, fighter.currentHealth, fighter.values.health);
    ShowShare(damageSlider, fighter.damageDealt, damageOfItsSide);
}

void EndScreenGoonScript::SetXPSlider(const GoonScript& goon, int oldLevel) const {
    experienceSlider.SetActive(true);
    if (goon.IsMaxedOut()) {
        ShowShare(experienceSlider, 1, 1);
        xpText.Set(Strings::Maxed());
    } else {
        const int needed = GetXPForLevel(goon.Level() + 1);
        ShowShare(experienceSlider, goon.XP(), needed);
        xpText.Set(ExperienceText(goon.XP(), needed));
    }
    const bool levelled = goon.Level() != oldLevel;
    goonIconController->SetUpgradeIndicatorIcon(levelled);
    glassAnimation.SetActive(levelled);
}

REGISTER_COMPONENT(EndScreenGoonScript);

}  // namespace game
