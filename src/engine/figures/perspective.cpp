/*
 * Maps world points to screen places and directions to angles in degrees, with radians kept inside
 * the trigonometry.
 */
#include "engine/figures/perspective.h"

namespace engine::figures {

std::optional<Vec2> Perspective::Project(Vec3 point, Vec2 viewSize) const {
    const Vec3 offset = point - placement.origin;
    const float depth = -Dot(offset, placement.z.Normalized());
    if (depth <= 0) {
        return std::nullopt;
    }
    const float halfSpan = depth * std::tan(fieldOfView * RADIANS_PER_DEGREE / 2);
    // At 90 degrees, depth 10 and a view 200 high, this is 100 / 10 = 10 pixels a unit.
    const float scale = (horizontal ? viewSize.x : viewSize.y) / 2 / halfSpan;
    const Vec2 across{Dot(offset, placement.x.Normalized()),
                      -Dot(offset, placement.y.Normalized())};
    return viewSize / 2 + across * scale;
}

Vec3 CameraRotationTowards(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float pitch = std::atan2(way.y, std::hypot(way.x, way.z)) / RADIANS_PER_DEGREE;
    // The arguments are swapped because a camera looks down -Z while a figure faces +Z.
    return {pitch, YawTowards(to, from), 0};
}

float YawTowards(Vec3 from, Vec3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) / RADIANS_PER_DEGREE;
}

float LerpAngle(float from, float to, float share) {
    // From 350 to 10 the full turn is 20, not -340, so the result can pass 360.
    return from + std::remainder(to - from, 360.f) * Clamp01(share);
}

}  // namespace engine::figures
