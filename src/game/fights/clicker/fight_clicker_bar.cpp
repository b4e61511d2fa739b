/*
 * Connects the tap gauge to the fight and to its display. Taps and fixed steps move the gauge, and
 * each frame copies its value to the slider. A change of level sets the attackers' damage
 * multiplier in FightManager, which hands it to the battle when a round begins, so blows already
 * in the air keep their strength.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/core/art/sprite_manager.h"
#include "game/fights/clicker/clicker_bar.h"
#include "game/fights/director/fight_manager.h"

namespace game {
namespace {

struct Bonus {
    float multiplier;
    const char* label;
    // A pointer to a member, so the table can be constant while the colour is looked up in
    // SpriteManager when it is used.
    Color SpriteManager::*fill;
};

// By the level of the bar.
constexpr Bonus BONUSES[] = {
    {1.0f, "DMG\n+0%", &SpriteManager::sliderFillDarkRed},
    {1.05f, "DMG\n+5%", &SpriteManager::sliderFillMediumRed},
    {1.1f, "DMG\n+10%", &SpriteManager::sliderFillRed},
    {1.15f, "DMG\n+15%", &SpriteManager::sliderFillRed},
};

// The bar that the player taps during a fight to make the attackers hit harder.
class FightClickerBar : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Find<Button>("tapArea").OnDown(this, [this] { bar.OnTap(); });
    }

    void OnEnabled() override {
        bar = {};
        // An empty value differs from every number, so the first frame sets the slider even at 0.
        shownValue.reset();
        // Called directly because OnFrame acts only on a change of level, and the multiplier must
        // go back to 1 here.
        ActivateEffect(0);
    }

    void OnFixedStep() override { bar.FixedStep(); }

    void OnFrame() override {
        bar.Frame(Time::Delta(), Time::Delta() * FightManager::instance->FightSpeed());
        // Only when it changes: a bar that is left alone stays put.
        if (bar.Value() != shownValue) {
            shownValue = bar.Value();
            slider.SetValue(bar.Value());
        }
        tapTapAnimation.SetActive(bar.ShowsHint());
        // Acting only on a change also means one vibration for each time the bar is maxed out.
        if (bar.Level() != currentLevel) {
            ActivateEffect(bar.Level());
        }
    }

    void ActivateEffect(int level) {
        currentLevel = level;
        // Levels run from 0 to MAXED_LEVEL, so the table needs exactly one entry for each.
        const Bonus& bonus = BONUSES[level];
        FightManager::instance->attackerDamageBonus = bonus.multiplier;
        bonusText.Set(bonus.label);
        slider.Set("fillColor", SpriteManager::Get().*bonus.fill);

        const bool maxed = level == ClickerBar::MAXED_LEVEL;
        fireAnimation.SetActive(maxed);
        // Without a stored setting, vibration counts as on.
        if (maxed && Preferences::GetInt("Vibration", 1) == 1) {
            Device::Vibrate();
        }
    }

    ClickerBar bar;
    std::optional<float> shownValue;
    int currentLevel = 0;

    Slider slider = Find<Slider>("slider");
    Text bonusText = Find<Text>("bonusText");
    Object tapTapAnimation = Find("tapTapAnimation");
    Object fireAnimation = Find("fireAnimation");
};

REGISTER_COMPONENT(FightClickerBar);

}  // namespace
}  // namespace game
