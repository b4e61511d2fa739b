/*
 * Polls the screen size every frame and raises the event when it differs from the stored one.
 */
#include "game/shell/layout/ui_scaler_script.h"

#include "engine/platform/screen.h"

namespace game {

REGISTER_COMPONENT(UIScalerScript);

void UIScalerScript::OnFrame() {
    if (storedSize != Screen::Size()) {
        storedSize = Screen::Size();
        onResolutionChanged.Raise();
    }
}

}  // namespace game
