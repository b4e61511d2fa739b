/*
 * Clears the full-screen property on disabling, which resets the layout.
 */
#include "game/shell/layout/render_area_full_screener.h"

namespace game {

REGISTER_COMPONENT(RenderAreaFullScreener);

void RenderAreaFullScreener::OnDisabled() {
    Self().Set("fullScreen", false);
}

}  // namespace game
