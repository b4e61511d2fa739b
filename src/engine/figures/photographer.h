#pragma once

#include "engine/figures/model_library.h"
#include "engine/figures/rasteriser.h"

namespace engine::figures {

// The picture of a look in one of the library's shots: square frames of `size` pixels, side by
// side.
Picture Photograph(const ModelLibrary& library, const Look& look, const Shot& shot, int size);

}  // namespace engine::figures
