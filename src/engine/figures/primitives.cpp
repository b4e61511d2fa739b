/*
 * Builds the surface of each primitive as a stack of rings, added in order from one end to the
 * other. Tessellate picks the builder by kind, and the builder derives its segment counts from the
 * detail, the size and the shape's own overrides. Within one surface every ring has the same
 * number of points, so an end is closed by a ring shrunk to a single place rather than by a lone
 * point. Groups and uses have no form of their own and give an empty surface.
 */
#include "engine/figures/primitives.h"

namespace engine::figures {
namespace {

// The count grows with the square root of the radius, so large shapes don't become needlessly
// dense. Radius 9 at detail 0.9 gives 8.64, rounded to 9 pairs or 18 sides. Derived counts are
// even and run from 4 (6 from radius 5 up) to 40; an explicit count is taken as it is.
int SidesFor(const Shape& shape, float radius, float detail) {
    const int pairs = static_cast<int>(std::lround(detail * 3.2f * std::sqrt(radius)));
    return shape.sides.value_or(2 * std::clamp(pairs, radius < 5 ? 2 : 3, 20));
}

int StepsPerSpan(const Shape& shape, float detail) {
    // One step samples the spline at its control points alone, which leaves straight runs with
    // hard corners between them.
    return shape.sharp ? 1 : std::max(1, static_cast<int>(std::lround(4 * detail)));
}

// A point on the unit circle, pushed towards the unit square as `square` goes from 0 to 1.
Vec3 Squircle(float angle, float square) {
    const Vec3 point{std::sin(angle), 0, std::cos(angle)};
    if (square == 0) {
        return point;
    }
    // The exponent of a superellipse: 2 is a circle, and a `square` of 1 gives 20, where the point
    // at 45 degrees reaches about 0.97 on both axes. The factor 0.9 keeps the divisor above zero.
    const float power = 2 / (1 - 0.9f * square);
    const float sum = std::pow(std::abs(point.x), power) + std::pow(std::abs(point.z), power);
    return point * std::pow(sum, -1 / power);
}

// The Catmull-Rom point at `position`, which is counted in control points.
Vec3 Spline(const std::vector<Vec3>& points, float position, bool closed = false) {
    const int count = static_cast<int>(points.size());
    // Truncation finds the span only for positions from 0 up. At the last control point t is 0, so
    // the curve ends exactly there.
    const int span = static_cast<int>(position);
    const float t = position - static_cast<float>(span);
    const auto at = [&](int i) {
        // An open curve repeats its end points as the missing neighbours; a closed one wraps, and
        // adding the count keeps index -1 valid.
        return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    const Vec3 cubic = (b - c) * 3 + d - a;
    const Vec3 quadratic = a * 2 - b * 5 + c * 4 - d;
    return b + ((cubic * t + quadratic) * t + c - a) * (t / 2);
}

// The ring lies flat in XZ at the given height, starting at +Z, until `frame` carries it
// elsewhere. Tube relies on this to stand rings across its path.
std::vector<Vec3> LevelRing(float radius, float height, int sides, float square,
                            const Transform& frame = {}) {
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const Vec3 point = Squircle(2 * PI * i / sides, square) * radius + Vec3{0, height, 0};
        ring.push_back(frame.Point(point));
    }
    return ring;
}

Surface Ball(const Shape& shape, float detail) {
    const int sides = SidesFor(shape, std::max({shape.size.x, shape.size.y, shape.size.z}), detail);
    const int rows = sides / 2 + 1;
    Surface surface;
    for (int row = 0; row <= rows; ++row) {
        const Vec3 profile = Squircle(PI * row / rows, shape.square);
        // Rows run from the bottom, where profile.z is 1, to the top, where it is -1. A positive
        // taper therefore widens the lower half and narrows the upper. The sizes act as radii, not
        // as full widths.
        const float radius = profile.x * (1 + shape.taper * profile.z);
        surface.AddRing(
            LevelRing(radius, -profile.z, sides, shape.square, Transform::Scaling(shape.size)));
    }
    return surface;
}

Surface Box(const Shape& shape) {
    const Vec3 half = shape.size * 0.5f;
    // The default is 0.4 of the smallest half, capped at 2.4: a box of 10 by 20 by 4 gets 2 * 0.4
    // = 0.8.
    const float bevel = shape.bevel.value_or(std::min({half.x, half.y, half.z, 6.f}) * 0.4f);
    const float x = half.x - bevel;
    const float z = half.z - bevel;
    Surface surface;
    // Two points stand at each corner, so the corners are cut as well as the top and bottom edges.
    // With `out` at 0 the two would coincide, which is why the end outlines still use a hair.
    const auto addOutline = [&](float y, float out) {
        surface.AddRing({{x, y, z + out},
                         {x + out, y, z},
                         {x + out, y, -z},
                         {x, y, -z - out},
                         {-x, y, -z - out},
                         {-x - out, y, -z},
                         {-x - out, y, z},
                         {-x, y, z + out}});
    };
    const auto addCentre = [&](float y) { surface.AddRing(std::vector<Vec3>(8, {0, y, 0})); };
    const float hair = bevel * 0.01f;
    addCentre(-half.y);
    addOutline(-half.y, hair);
    addOutline(bevel - half.y, bevel);
    addOutline(half.y - bevel, bevel);
    addOutline(half.y, hair);
    addCentre(half.y);
    return surface;
}

Surface Lathe(const Shape& shape, float detail) {
    const int sides = SidesFor(shape, std::ranges::max(shape.points, {}, &Vec3::x).x, detail);
    const int steps = StepsPerSpan(shape, detail * 0.7f);
    Surface surface;
    for (int i = 0; i <= steps * (std::ssize(shape.points) - 1); ++i) {
        const Vec3 point = Spline(shape.points, static_cast<float>(i) / steps);
        // The spline can swing past the axis between control points, and a negative radius would
        // turn the ring inside out. The band goes up by one at each control point.
        surface.AddRing(LevelRing(std::max(point.x, 0.f), point.y, sides, shape.square), i / steps);
    }
    return surface;
}

Surface Torus(const Shape& shape, float detail) {
    const Vec3 size = shape.size;
    const int sides = SidesFor(shape, size.x, detail);
    const int rows = detail >= FINE_DETAIL ? 10 : 4;
    Surface surface;
    // The first ring lies on the inner side at size.x - size.y, and the last one returns to it to
    // close the loop.
    for (int row = 0; row <= rows; ++row) {
        const Vec3 profile = Squircle(2 * PI * row / rows, 0.3f);
        surface.AddRing(
            LevelRing(size.x - profile.z * size.y, -profile.x * size.z, sides, shape.square));
    }
    return surface;
}

Surface Tube(const Shape& shape, float detail) {
    const std::vector<Vec3>& path = shape.points;
    const int sides = SidesFor(shape, std::ranges::max(shape.radii, {}, &Vec3::x).x, detail);
    // A decal needs the extra rings to follow the surface under it.
    const float lengthDetail = shape.decal ? detail : detail * 0.7f;
    const int steps = path.size() > 2 ? StepsPerSpan(shape, lengthDetail) : 1;
    const int spans = static_cast<int>(path.size()) - 1;
    const int capRows = std::max(1, sides / 4);

    Surface surface;
    // Slightly off Z, so that a path running straight along Z still leaves something to normalise
    // below.
    Vec3 across{0.01f, 0.02f, 1};
    for (int i = 0; i <= steps * spans; ++i) {
        const float position = static_cast<float>(i) / steps;
        const float radius = Spline(shape.radii, position).x;
        // The direction comes from the curve a little before and after this place; at the ends
        // only the inner side counts.
        const Vec3 along = (Spline(path, std::min<float>(position + 0.05f, spans)) -
                            Spline(path, std::max(position - 0.05f, 0.f)))
                               .Normalized();
        // Carrying the last `across` forward and removing only its part along the path keeps
        // neighbouring rings from twisting against each other.
        across = (across - along * Dot(across, along)).Normalized();
        const Transform frame{Cross(along, across), along, across, Spline(path, position)};
        // The end positions add a rounded cap and the others a single ring. With 8 sides there are
        // 2 cap rows, so the first end goes through -90, -45 and 0 degrees.
        const int firstRow = i == 0 ? -capRows : 0;
        const int lastRow = i == steps * spans ? capRows : 0;
        for (int row = firstRow; row <= lastRow; ++row) {
            const float angle = PI / 2 * row / capRows;
            // The last position would begin a span that doesn't exist, so its band is held to that
            // of the final span.
            surface.AddRing(
                LevelRing(radius * std::cos(angle), radius * std::sin(angle), sides, 0, frame),
                std::min(i / steps, spans - 1));
        }
    }
    return surface;
}

Surface Patch(const Shape& shape, float detail) {
    const int steps = StepsPerSpan(shape, detail);
    const int count = steps * static_cast<int>(shape.points.size());
    std::vector<Vec3> outline;
    Vec3 centre;
    for (int i = 0; i < count; ++i) {
        outline.push_back(Spline(shape.points, static_cast<float>(i) / steps, true));
        centre = centre + outline.back() * (1.f / count);
    }
    Surface surface;
    const auto addRing = [&](float size, float margin, float z, int band) {
        std::vector<Vec3> ring;
        for (int i = 0; i < count; ++i) {
            const Vec3 along = outline[(i + 1) % count] - outline[(i + count - 1) % count];
            const Vec3 across = Vec3{along.y, -along.x, 0}.Normalized();
            // The sign turns the margin away from the centre whichever way round the outline was
            // listed.
            const float outwards = std::copysign(1.f, Dot(across, outline[i] - centre));
            ring.push_back(Lerp(centre, outline[i], size) + across * (margin * outwards) +
                           Vec3{0, 0, z});
        }
        surface.AddRing(ring, band);
    };
    // A ring shrunk to the centre closes the back; a decal leaves it open.
    if (!shape.decal) {
        addRing(0, 0, -1, 0);
    }
    addRing(1, shape.rim, -1, shape.rim > 0 ? RIM_BAND : 0);
    if (shape.rim > 0) {
        addRing(1, shape.rim, shape.depth * 0.3f, RIM_BAND);
    }
    // From here the rings shrink as they rise, which makes a dome. A depth of 0.6 puts them at
    // 0.24, 0.51 and 0.6, with one more at full depth when the detail is fine.
    addRing(1, 0, shape.depth * 0.4f, 0);
    addRing(0.65f, 0, shape.depth * 0.85f, 0);
    if (detail >= FINE_DETAIL) {
        addRing(0.35f, 0, shape.depth, 0);
    }
    addRing(0, 0, shape.depth, 0);
    return surface;
}

}  // namespace

Surface Tessellate(const Shape& shape, float detail) {
    switch (shape.kind) {
        case ShapeKind::Ball:
            return Ball(shape, detail);
        case ShapeKind::Box:
            return Box(shape);
        case ShapeKind::Lathe:
            return Lathe(shape, detail);
        case ShapeKind::Ring:
            return Torus(shape, detail);
        case ShapeKind::Tube:
            return Tube(shape, detail);
        case ShapeKind::Patch:
            return Patch(shape, detail);
        case ShapeKind::Group:
        case ShapeKind::Use:
            break;
    }
    return {};
}

}  // namespace engine::figures
