/*
 * Finds the bounding rectangle of a set of points and tests whether a polygon holds a point.
 */
#include "engine/math/geometry.h"

#include <algorithm>

namespace engine {

Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [low, high] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, low.y, right.x - left.x, high.y - low.y};
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Counting one end of the edge but not the other makes a shared corner count once, and
        // skips level edges, which would divide by zero below.
        if ((from.y > point.y) == (to.y > point.y)) {
            continue;
        }
        const float crossingX = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (point.x < crossingX) {
            // An odd number of crossings to the right means inside.
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace engine
