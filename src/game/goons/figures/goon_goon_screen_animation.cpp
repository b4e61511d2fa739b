/*
 * Animates a goon's figure by raising a named flag for the length of a clip and lowering it again.
 * An endless idle loop starts on creation, while the public cues go through Celebrate, which keeps
 * one celebration at a time. Both use Play, with different flags.
 */
#include "game/goons/figures/goon_goon_screen_animation.h"

#include "game/goons/figures/goon_visual.h"

namespace game {
namespace {

// A goon stands through `repeats` plain idle clips, and then plays its own.
struct VireAnimations {
    float simpleLength;
    int repeats;
    float complexLength;
};

// Indexed by goon type, so the entries follow the order of that enum.
constexpr VireAnimations VIRE_ANIMATIONS[] = {
    {5.133f, 1, 3.333f}, {1.1f, 3, 5}, {1.333f, 3, 5.333f}};

}  // namespace

GoonGoonScreenAnimation::GoonGoonScreenAnimation(Object object, GoonType goonType)
    : Component(object),
      figure(object.RequireComponent<GoonVisual>()),
      goonTypeInt(static_cast<int>(goonType)) {}

void GoonGoonScreenAnimation::OnCreated() {
    Fidget();
}

void GoonGoonScreenAnimation::LevelUp() {
    Celebrate("Upgrade", levelUpAnimationLengths[goonTypeInt]);
}

void GoonGoonScreenAnimation::StarUp2() {
    Celebrate("StarUp2", starUp2AnimationLengths[goonTypeInt]);
}

void GoonGoonScreenAnimation::Essence() {
    Celebrate("Essence", essenceAnimationLengths[goonTypeInt]);
}

Task<> GoonGoonScreenAnimation::Fidget() {
    const VireAnimations idle = VIRE_ANIMATIONS[goonTypeInt];
    while (true) {
        // A Schemer stands for 3 * 1.1 = 3.3 seconds and then plays its own clip for 5.
        co_await Seconds(idle.simpleLength * idle.repeats);
        co_await Play("VireComplex", idle.complexLength);
    }
}

void GoonGoonScreenAnimation::Celebrate(std::string parameter, float seconds) {
    // The latest cue takes over, so that an earlier one can't end it early.
    if (celebration.IsRunning()) {
        // A cancelled Play never reaches the line that lowers its flag, so that is done here under
        // the remembered name.
        celebration.Cancel();
        figure->SetBool(celebrating, false);
    }
    // Remembered for the next cue, which may have to lower this flag.
    celebrating = parameter;
    celebration = Play(parameter, seconds);
}

// The name is taken by value because the coroutine uses it again after the wait, when a caller's
// string could be gone.
Task<> GoonGoonScreenAnimation::Play(std::string parameter, float seconds) {
    figure->SetBool(parameter, true);
    co_await Seconds(seconds);
    figure->SetBool(parameter, false);
}

}  // namespace game
