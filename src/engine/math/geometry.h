/*
 * Gives the engine its small value types for points, directions and rectangles, with the
 * arithmetic that goes with them. Operators return new values and leave their operands alone.
 * Members start at zero, so a default vector or rectangle is empty, and equality compares the
 * floats exactly, without a tolerance.
 */
#pragma once

#include <cmath>
#include <span>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    // A zero vector stays zero, where a plain division would give NaN.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3{}; }

    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    bool operator==(const Vec3&) const = default;
};

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order matters: X cross Y gives Z, and Y cross X gives minus Z. Parallel vectors give zero.
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// An upright rectangle, given by the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    Vec2 Size() const { return {width, height}; }

    // The left and low edges belong to the rectangle and the far ones do not, so a point on the
    // border of two adjoining rectangles lies in just one. A rectangle without width or height
    // contains nothing.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

// No points give a rectangle of zeros.
Rect BoundsOf(std::span<const Vec2> points);

// The polygon may be concave, and wind either way.
bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);

}  // namespace engine
