#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/figures/look.h"
#include "engine/figures/transform.h"

namespace engine::figures {

enum class ShapeKind { Group, Use, Ball, Box, Lathe, Ring, Tube, Patch };

// Hands a shape over to a second bone between two heights, so that a limb bends.
struct Blend {
    int bone = 0;
    float from = 0;
    float to = 0;
};

// A primitive, a group of shapes, or the use of a part. docs/figures.md explains every field.
struct Shape {
    ShapeKind kind = ShapeKind::Group;
    std::vector<Shape> children;  // Of a group, or the one part that is used.

    // Form
    Vec3 size;
    std::vector<Vec3> points;
    std::vector<Vec3> radii;  // A tube's, in x.
    std::optional<int> sides;
    std::optional<float> bevel;
    float square = 0;
    float taper = 0;
    float depth = 0;
    float rim = 0;
    bool sharp = false;

    // Place
    std::optional<int> bone;
    std::optional<Blend> blend;
    Transform placement;
    Transform repeatStep;
    int repeatCount = 1;
    bool mirror = false;
    bool canvas = false;
    bool decal = false;

    // Paint
    std::vector<std::string> bands;
    int stripeWidth = 0;  // Above 0, the colours go round the shape and not along it.
    Look::Colors colors;
    std::optional<float> ink;
    float gloss = 0;
    float glow = 0;
    bool faceted = false;
    bool fine = false;
    bool flesh = false;
};

// A named shape. A figure wears one part in each slot.
struct Part {
    std::string slot;
    std::vector<std::string> hides;
    Shape shape;
};

}  // namespace engine::figures
