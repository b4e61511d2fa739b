#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/geometry.h"
#include "engine/math/numbers.h"

namespace engine::figures {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;
inline constexpr Vec3 UNIT_SCALE{1, 1, 1};

// Multiplies axis by axis.
inline Vec3 Scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Eases from 0 to 1 as `value` goes from `from` to `to`.
inline float Smoothstep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// An affine transform, stored as the images of the three axes and of the origin.
struct Transform {
    static Transform Translation(Vec3 offset) { return {.origin = offset}; }
    static Transform Scaling(Vec3 k) { return {{k.x, 0, 0}, {0, k.y, 0}, {0, 0, k.z}}; }

    // Rolls about Z, then pitches about X, then yaws about Y, as a node's `eulerRotation` does.
    static Transform Rotation(Vec3 degrees) {
        const Vec3 angle = degrees * RADIANS_PER_DEGREE;
        const Vec3 c{std::cos(angle.x), std::cos(angle.y), std::cos(angle.z)};
        const Vec3 s{std::sin(angle.x), std::sin(angle.y), std::sin(angle.z)};
        const Transform pitch{{1, 0, 0}, {0, c.x, s.x}, {0, -s.x, c.x}};
        const Transform yaw{{c.y, 0, -s.y}, {0, 1, 0}, {s.y, 0, c.y}};
        const Transform roll{{c.z, s.z, 0}, {-s.z, c.z, 0}, {0, 0, 1}};
        return yaw * pitch * roll;
    }

    // Scales, then turns, then moves.
    static Transform Placement(Vec3 at, Vec3 degrees, Vec3 scale) {
        return Translation(at) * Rotation(degrees) * Scaling(scale);
    }

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 v) const { return Direction(v) + origin; }

    Transform operator*(const Transform& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
    bool operator==(const Transform&) const = default;

    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{};
};

}  // namespace engine::figures
