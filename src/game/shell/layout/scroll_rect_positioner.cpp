/*
 * Turns a sublevel into a scroll position.
 */
#include "game/shell/layout/scroll_rect_positioner.h"

namespace game {

REGISTER_COMPONENT(ScrollRectPositioner);

namespace {

constexpr float SHARE_PER_SUBLEVEL = 0.13f;

}  // namespace

void ScrollRectPositioner::Snap(int pveSublevel) const {
    // Sublevel 3 gives 0.39, or 0.61 vertically; from sublevel 8 (1.04) the cap holds.
    const float climbed = std::min(1.0f, static_cast<float>(pveSublevel) * SHARE_PER_SUBLEVEL);
    Self<ScrollView>().ScrollTo(Property<bool>("horizontal") ? climbed : 1 - climbed);
}

}  // namespace game
