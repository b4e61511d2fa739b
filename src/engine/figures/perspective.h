#pragma once

#include <optional>

#include "engine/figures/transform.h"

namespace engine::figures {

// Where a camera stands and how wide it sees. It looks down its own -Z.
struct Perspective {
    // The place of a point in a view of that size, from its top left; none behind the camera.
    std::optional<Vec2> Project(Vec3 point, Vec2 viewSize) const;
    bool operator==(const Perspective&) const = default;

    Transform placement;
    float fieldOfView = 60;  // Degrees from top to bottom, or across with `horizontal`.
    bool horizontal = false;
};

// The Euler angles that turn a camera at `from` to look at `to`.
Vec3 CameraRotationTowards(Vec3 from, Vec3 to);

// The degrees about Y that make a figure at `from` face `to`.
float YawTowards(Vec3 from, Vec3 to);

// Turns the short way round.
float LerpAngle(float from, float to, float share);

}  // namespace engine::figures
