/*
 * Draws a mesh in software through a depth buffer with two samples to a pixel each way. The
 * constructor projects the vertices onto the sample grid, Cover records the nearest triangle at
 * each sample, and Resolve lights the recorded triangles and averages them into pixels. Every
 * triangle has to be covered before the first pixel is resolved, because lighting looks only at
 * the winners left in the shared samples.
 */
#include "engine/figures/rasteriser.h"

#include <limits>

namespace engine::figures {
namespace {

constexpr int SAMPLES_ACROSS = 2;
constexpr int SAMPLES_PER_PIXEL = SAMPLES_ACROSS * SAMPLES_ACROSS;
constexpr int NO_TRIANGLE = -1;

constexpr Vec3 KEY_DIRECTION{-0.48f, 0.70f, 0.53f};
constexpr Vec3 GLINT_DIRECTION{-0.274f, 0.400f, 0.874f};  // Halfway between the key and the eye.
constexpr Vec3 RIM_DIRECTION{0.85f, 0.35f, -0.39f};
constexpr Vec3 KEY_TINT{1.04f, 0.99f, 0.90f};
constexpr Vec3 SHADE_TINT{0.66f, 0.54f, 0.70f};
constexpr Vec3 RIM_COLOR{0.34f, 0.22f, 0.12f};

Vec3 Light(const Vertex& paint, Vec3 normal) {
    const float facing = Dot(normal, KEY_DIRECTION);
    // The narrow step draws the crisp edge of the shadow and the wide one a soft falloff behind
    // it. At a facing of 0.22 the first is complete and the light is about 0.62 + 0.22 = 0.84.
    const float light =
        0.62f * Smoothstep(0, 0.22f, facing) + 0.38f * Smoothstep(-0.7f, 0.95f, facing);
    Vec3 color = Scaled(paint.color, Lerp(SHADE_TINT, KEY_TINT, light));

    // The eye is along +Z, so this starts once normal.z drops below 0.5 and is full at 0.28. The
    // rim also needs the normal to lean towards its own light.
    const float edge = Smoothstep(0.5f, 0.72f, 1 - normal.z);
    color = color + RIM_COLOR * (edge * Smoothstep(0.25f, 0.7f, Dot(normal, RIM_DIRECTION)));

    const float glint = Dot(normal, GLINT_DIRECTION);
    const float shine = paint.gloss * 0.45f * Smoothstep(0.955f, 0.975f, glint) +
                        0.05f * Smoothstep(0.7f, 1, glint);
    // A glow of 1 shows the plain paint, whatever the light.
    return Lerp(color + UNIT_SCALE * shine, paint.color, paint.glow);
}

// Twice the signed area of a triangle on the screen; positive when it faces the viewer.
float Area(Vec3 a, Vec3 b, Vec3 c) {
    return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y);
}

// Where an edge that runs downwards crosses a row.
Vec3 Crossing(Vec3 from, Vec3 to, int row) {
    // Divides by the height of the edge, so the row must lie from `from.y` up to but not on
    // `to.y`; the loop in Cover ensures it. Depth is carried along with x.
    return from + (to - from) * ((row - from.y) / (to.y - from.y));
}

// Finds the nearest triangle at every sample, and then lights each triangle once for each pixel.
class Rasteriser {
public:
    Rasteriser(const Mesh& mesh, float span, int size)
        : mesh(mesh), size(size), across(size * SAMPLES_ACROSS), samples(across * across) {
        const float scale = across / span;
        // Samples sit on whole numbers: with 8 across, the origin falls at 3.5, between samples 3
        // and 4. Screen rows grow downwards, hence the minus on y.
        const float middle = (across - 1) / 2.f;
        for (const Vertex& vertex : mesh.vertices) {
            const Vec3 p = vertex.position;
            projected.push_back({middle + p.x * scale, middle - p.y * scale, p.z});
        }
    }

    Picture Draw() && {
        for (int first = 0; first < std::ssize(mesh.indices); first += 3) {
            Cover(first);
        }
        Picture picture{size, size, {}};
        picture.pixels.reserve(size * size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                picture.pixels.push_back(Resolve(x * SAMPLES_ACROSS, y * SAMPLES_ACROSS));
            }
        }
        return picture;
    }

private:
    struct Sample {
        float z = std::numeric_limits<float>::lowest();
        int triangle = NO_TRIANGLE;  // The place of its first index.
    };

    Vec3 Corner(int index) const { return projected[mesh.indices[index]]; }

    void Cover(int triangle) {
        std::array corners{Corner(triangle), Corner(triangle + 1), Corner(triangle + 2)};
        // Must come before the sort, which loses the winding. Triangles without area go too.
        if (Area(corners[0], corners[1], corners[2]) <= 0) {
            return;
        }
        std::ranges::sort(corners, {}, &Vec3::y);
        const auto [top, middle, bottom] = corners;
        // Rows and columns include their start and leave out their end, so triangles sharing an
        // edge don't both claim a sample on it. From 2.3 to 5 the samples are 3 and 4, and a
        // neighbour begins at 5.
        for (int y = FirstSampleFrom(top.y), end = FirstSampleFrom(bottom.y); y < end; ++y) {
            Vec3 left = Crossing(top, bottom, y);
            Vec3 right = y < middle.y ? Crossing(top, middle, y) : Crossing(middle, bottom, y);
            if (left.x > right.x) {
                std::swap(left, right);
            }
            // When both crossings meet, this isn't a finite number, but the row then holds no
            // samples and it goes unused.
            const float slope = (right.z - left.z) / (right.x - left.x);
            for (int x = FirstSampleFrom(left.x), stop = FirstSampleFrom(right.x); x < stop; ++x) {
                const float z = left.z + (x - left.x) * slope;
                // Greater z is nearer. At equal depth the triangle that comes first in the mesh
                // stays.
                if (Sample& sample = samples[y * across + x]; z > sample.z) {
                    sample = {z, triangle};
                }
            }
        }
    }

    int FirstSampleFrom(float place) const {
        // The clamp keeps the loops inside the sample grid for triangles that reach beyond the
        // picture.
        return static_cast<int>(std::ceil(std::clamp<float>(place, 0, across)));
    }

    Vec3 Shade(int triangle, int x, int y) const {
        const auto vertex = [&](int i) -> const Vertex& {
            return mesh.vertices[mesh.indices[triangle + i]];
        };
        const Vec3 a = Corner(triangle), b = Corner(triangle + 1), c = Corner(triangle + 2);
        const Vec3 point{static_cast<float>(x), static_cast<float>(y), 0};
        // Each normal is weighted by the area opposite its corner. The weights needn't add up to
        // 1, since the sum is normalised; the paint comes from the first corner alone.
        const Vec3 normal = vertex(0).normal * Area(point, b, c) +
                            vertex(1).normal * Area(point, c, a) +
                            vertex(2).normal * Area(point, a, b);
        const Vec3 color = Light(vertex(0), normal.Normalized());
        // Capped before averaging, so one bright sample can't outweigh its neighbours in the
        // pixel.
        return {std::min(color.x, 1.f), std::min(color.y, 1.f), std::min(color.z, 1.f)};
    }

    std::uint32_t Resolve(int left, int top) const {
        Vec3 sum;
        int covered = 0;
        int shaded = NO_TRIANGLE;
        Vec3 color;
        for (int y = top; y < top + SAMPLES_ACROSS; ++y) {
            for (int x = left; x < left + SAMPLES_ACROSS; ++x) {
                const int triangle = samples[y * across + x].triangle;
                if (triangle == NO_TRIANGLE) {
                    continue;
                }
                // A run of samples from one triangle shares the colour found at its first sample.
                if (triangle != shaded) {
                    color = Shade(triangle, x, y);
                    shaded = triangle;
                }
                sum = sum + color;
                ++covered;
            }
        }
        const auto byte = [](float total) {
            // Empty samples add nothing yet still count in the divisor, which multiplies the alpha
            // in. White on 2 of 4 samples gives 127 in alpha and in each colour.
            return static_cast<std::uint32_t>(std::max(total, 0.f) * 255 / SAMPLES_PER_PIXEL);
        };
        return byte(covered) << 24 | byte(sum.x) << 16 | byte(sum.y) << 8 | byte(sum.z);
    }

    // Held by reference, so the mesh must outlive this object.
    const Mesh& mesh;
    int size;
    // Has to stay above `samples`, whose size is computed from it during construction.
    int across;
    std::vector<Sample> samples;
    std::vector<Vec3> projected;
};

}  // namespace

Picture Rasterise(const Mesh& mesh, float span, int size) {
    return Rasteriser(mesh, span, size).Draw();
}

}  // namespace engine::figures
