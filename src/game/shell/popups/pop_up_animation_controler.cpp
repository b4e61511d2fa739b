/*
 * Animates a panel's scale when it is shown and keeps a list inside it at its target position.
 * ScaleIn drives the list through Lock and ResetScrollPosition.
 */
#include "game/shell/popups/pop_up_animation_controler.h"

#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(ResetScrollBarScript);
REGISTER_COMPONENT(PopUpAnimationControler);

namespace {

constexpr float SCALE_IN_SECONDS = 0.8253f;

// From 0 to 1 like a stiff spring: full size within a quarter of the time, then a small bounce.
float ScaleCurve(float share) {
    // Starts at 0, first reaches 1 at a share of about 0.17 and peaks near 1.05 at about 0.26.
    return 1 - std::exp(-10 * share) * std::cos(9 * share);
}

}  // namespace

void ResetScrollBarScript::ResetScrollPosition() const {
    Self<ScrollView>().ScrollTo(PropertyOr(Self(), "targetValue", 0.0f));
}

Task<> ResetScrollBarScript::ResetNextFrame() {
    co_await NextFrame();
    ResetScrollPosition();
}

Task<> PopUpAnimationControler::ScaleIn() {
    const float duration = PropertyOr(Self(), "value", SCALE_IN_SECONDS);
    const auto list = Self().GetComponentInChildren<ResetScrollBarScript>();
    if (list) {
        list->Lock(true);
    }
    // A duration of 0 skips the loop and shows the panel at full size.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        Self().SetScale(ScaleCurve(elapsed / duration));
        if (list) {
            list->ResetScrollPosition();
        }
        co_await NextFrame();
    }
    // The curve only comes close to 1, so the exact scale is set here.
    Self().SetScale(1);
    if (list) {
        list->Lock(false);
    }
}

}  // namespace game
