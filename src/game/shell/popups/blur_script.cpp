/*
 * Switches the overlay off once no child is shown. Released popups do not count, even if still
 * listed as children.
 */
#include "game/shell/popups/blur_script.h"

namespace game {

REGISTER_COMPONENT(BlurScript);

void BlurScript::CloseIfNoChildren() const {
    const auto isShown = [](const Object& popup) {
        return popup.IsActiveInHierarchy() && !popup.IsReleased();
    };
    if (IsActive() && std::ranges::none_of(Self().Children(), isShown)) {
        SetActive(false);
    }
}

}  // namespace game
