#pragma once

#include <array>
#include <vector>

#include "engine/math/geometry.h"

namespace engine::figures {

struct Quad {
    std::array<int, 4> corners;
    int band;
    int column;
};

// Every primitive is a stack of closed rings with the same number of points.
struct Surface {
    // `band` picks the colour of the strip between this ring and the next.
    void AddRing(const std::vector<Vec3>& ring, int band = 0);

    std::vector<Quad> Quads() const;
    // As long as twice the quad's area.
    Vec3 AreaNormal(const Quad& quad) const;
    std::vector<Vec3> SmoothNormals() const;

    // Rewinds a surface that mirroring, or the order of its points, has turned inside out.
    void FaceOutwards();

    std::vector<Vec3> points;  // Ring by ring.
    std::vector<int> bands;
    int sides = 0;
};

}  // namespace engine::figures
