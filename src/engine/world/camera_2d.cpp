/*
 * Shows a 2D world by moving and scaling one item, so the things in it keep their item positions
 * when the camera moves. A change of centre or size has to end in Apply.
 */
#include "engine/world/camera_2d.h"

#include "engine/platform/screen.h"

namespace engine {
namespace {

// World y points up and screen y down; flipping twice gives the point back.
Vec2 Flipped(Vec2 point) {
    return {point.x, -point.y};
}

}  // namespace

// The first view has scale 1: a screen 1000 high with a unit length of 100 gives a half height of
// 5.
Camera2D::Camera2D(Object worldItem, float unitLength)
    : world(std::move(worldItem)),
      unitLength(unitLength),
      halfHeight(Screen::Size().y / 2 / unitLength) {
    Apply();
}

void Camera2D::SetPosition(Vec2 position) {
    center = position;
    Apply();
}

void Camera2D::SetOrthographicSize(float size) {
    halfHeight = size;
    Apply();
}

Vec2 Camera2D::ScreenToWorld(Vec2 screenPoint) const {
    return center + Flipped(screenPoint - Screen::Size() / 2) / ScreenUnitsPerWorldUnit();
}

Vec2 Camera2D::WorldToScreen(Vec2 worldPoint) const {
    return Screen::Size() / 2 + Flipped(worldPoint - center) * ScreenUnitsPerWorldUnit();
}

Rect Camera2D::VisibleWorld() const {
    const Vec2 size = Screen::Size() / ScreenUnitsPerWorldUnit();
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vec2 Camera2D::ToItem(Vec2 worldPoint) const {
    return Flipped(worldPoint) * unitLength;
}

Vec2 Camera2D::FromItem(Vec2 itemPoint) const {
    return Flipped(itemPoint) / unitLength;
}

float Camera2D::ScreenUnitsPerWorldUnit() const {
    return Screen::Size().y / 2 / halfHeight;
}

void Camera2D::Apply() const {
    world.SetScale(ScreenUnitsPerWorldUnit() / unitLength);
    // The item's origin stands for world (0, 0).
    world.SetPosition(WorldToScreen({0, 0}));
}

}  // namespace engine
