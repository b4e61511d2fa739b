#pragma once

#include "engine/figures/mesh.h"
#include "engine/figures/model_library.h"

namespace engine::figures {

struct Quality {
    float detail = 1;   // Scales the segment counts: 1 suits a close-up, 0.35 a crowd.
    float outline = 1;  // Thickness of the ink in model units; 0 leaves it out.
    bool flesh = true;  // The bare limbs that come with a garment.
};

// One skinned mesh of everything in the outfit, standing at rest.
Mesh BuildMesh(const ModelLibrary& library, const Outfit& outfit, Quality quality);

// The outfit on its own, as in a shop window: turned to its best side and centred on the origin.
Mesh BuildExhibit(const ModelLibrary& library, const Outfit& outfit, Quality quality);

}  // namespace engine::figures
