#pragma once

#include <cstdint>
#include <vector>

#include "engine/figures/mesh.h"

namespace engine::figures {

// Rows from the top, of 0xAARRGGBB pixels with the alpha multiplied in.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Draws a mesh without a graphics card, lit as shaders/toon.frag lights it. The view is straight
// down -Z at a square of `span` units around the origin, and fills `size` pixels each way.
Picture Rasterise(const Mesh& mesh, float span, int size);

}  // namespace engine::figures
