/*
 * Turns stacked rings of points into quads, and the quads into normals and a consistent winding.
 * Rings are added first, all with the same number of points, because every index is computed as
 * row times sides plus column. Normals follow the winding, so FaceOutwards has to run before
 * SmoothNormals if the winding may be wrong.
 */
#include "engine/figures/surface.h"

#include <algorithm>

namespace engine::figures {

void Surface::AddRing(const std::vector<Vec3>& ring, int band) {
    sides = static_cast<int>(ring.size());
    points.insert(points.end(), ring.begin(), ring.end());
    bands.push_back(band);
}

std::vector<Quad> Surface::Quads() const {
    std::vector<Quad> quads;
    quads.reserve(points.size());
    for (int row = 0; row + 1 < std::ssize(bands); ++row) {
        for (int column = 0; column < sides; ++column) {
            const int here = row * sides + column;
            // The modulo closes the ring: with 4 sides, column 3 of row 1 joins point 7 to point
            // 4.
            const int next = row * sides + (column + 1) % sides;
            quads.push_back({{here, next, next + sides, here + sides}, bands[row], column});
        }
    }
    return quads;
}

Vec3 Surface::AreaNormal(const Quad& quad) const {
    const auto [a, b, c, d] = quad.corners;
    // The cross product of the diagonals also works when one edge has shrunk to a point.
    return Cross(points[c] - points[a], points[d] - points[b]);
}

std::vector<Vec3> Surface::SmoothNormals() const {
    // A ring that has shrunk to a pole shares one normal.
    const auto weld = [&](int index) {
        const int first = index - index % sides;
        return (points[first] - points[first + sides / 2]).Length() < 1e-3f ? first : index;
    };
    std::vector<Vec3> sums(points.size());
    for (const Quad& quad : Quads()) {
        const Vec3 normal = AreaNormal(quad);
        for (const int corner : quad.corners) {
            // Normals are summed unnormalized, so larger quads weigh more.
            Vec3& sum = sums[weld(corner)];
            sum = sum + normal;
        }
    }
    std::vector<Vec3> normals;
    for (int i = 0; i < std::ssize(points); ++i) {
        normals.push_back(sums[weld(i)].Normalized());
    }
    return normals;
}

void Surface::FaceOutwards() {
    Vec3 centre;
    for (const Vec3 point : points) {
        centre = centre + point * (1.f / points.size());
    }
    float volume = 0;
    for (const Quad& quad : Quads()) {
        // Each term is proportional to the signed volume between the quad and the centre; a
        // negative total means inside out.
        volume += Dot(points[quad.corners[0]] - centre, AreaNormal(quad));
    }
    for (auto ring = points.begin(); volume < 0 && ring != points.end(); ring += sides) {
        std::reverse(ring, ring + sides);
    }
}

}  // namespace engine::figures
