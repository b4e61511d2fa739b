#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/figures/skeleton.h"

namespace engine::figures {

// Laid out as the graphics card reads it.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color;  // sRGB, 0 to 1.
    float alpha = 1;
    float gloss = 0;  // On an outline, minus its share of the full thickness.
    float glow = 0;   // 1 shows the colour as it is, without light or shade.
    std::array<std::int32_t, 4> joints{};
    std::array<float, 4> weights{};
};

struct Box {
    Vec3 Centre() const { return (low + high) * 0.5f; }
    Vec3 Size() const { return high - low; }

    Vec3 low;
    Vec3 high;
};

// Coloured triangles, outline included, that draw in one call.
struct Mesh {
    Box Bounds() const;
    // How far the farthest vertex is from the origin.
    float Reach() const;

    // Rotates, moves and scales evenly.
    void Move(const Transform& transform);
    // Bends a mesh that stands at rest into a pose.
    void Bend(const Skeleton& skeleton, const Pose& pose);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine::figures
