#pragma once

#include "engine/figures/shape.h"
#include "engine/figures/surface.h"

namespace engine::figures {

// The band of a patch's drawn border.
inline constexpr int RIM_BAND = -1;

// Below this detail, shapes marked "fine" are left out.
inline constexpr float FINE_DETAIL = 0.75f;

// The surface of a primitive around its own origin. `detail` scales the segment counts.
Surface Tessellate(const Shape& shape, float detail);

}  // namespace engine::figures
