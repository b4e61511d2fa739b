#pragma once

#include "engine/scene/object.h"

namespace engine {

// An orthographic camera over a 2D world whose y points up. The world is an item without a size of
// its own, at the top left of the screen, which the camera moves and scales; a thing at world
// point p stands in it at ToItem(p), and its `z` is its sorting order.
class Camera2D {
public:
    // One world unit is `unitLength` long in the world item.
    Camera2D(Object worldItem, float unitLength);

    // The world point in the middle of the screen.
    Vec2 Position() const { return center; }
    void SetPosition(Vec2 position);

    // Half the height of the view, in world units.
    float OrthographicSize() const { return halfHeight; }
    void SetOrthographicSize(float size);

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Rect VisibleWorld() const;

    Vec2 ToItem(Vec2 worldPoint) const;
    Vec2 FromItem(Vec2 itemPoint) const;

private:
    float ScreenUnitsPerWorldUnit() const;
    void Apply() const;

    Object world;
    float unitLength;
    Vec2 center;
    float halfHeight;
};

}  // namespace engine
