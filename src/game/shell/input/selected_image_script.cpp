#include "game/shell/input/selected_image_script.h"

#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(SelectedImageScript);

namespace {

constexpr float GLIDE_SECONDS = 0.15f;

}  // namespace

// The glide is within the parent, which may itself be sliding in meanwhile.
void SelectedImageScript::SetTargetPosition(Vec2 newTarget, bool lerp) {
    StopRoutines();
    const Vec2 from = Self().Position();
    Self().SetScreenCenter(newTarget);
    targetPosition = Self().Position();
    if (lerp && IsActiveInHierarchy()) {
        Run(Tween(PropertyOr(Self(), "lockDuration", GLIDE_SECONDS), [this, from](float share) {
            Self().SetPosition(Lerp(from, *targetPosition, share));
        }));
    }
}

void SelectedImageScript::OnDisabled() {
    if (targetPosition) {
        Self().SetPosition(*targetPosition);
    }
}

}  // namespace game
