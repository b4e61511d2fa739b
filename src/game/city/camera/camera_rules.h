#pragma once

#include "game/prelude.h"

// The map camera's arithmetic. World units have y up; screen points have y down.
namespace game {

struct CameraView {
    Vec2 position;
    float size = 0;  // Half the height of what is seen.
};

struct ZoomRange {
    float zoomOutMin = 0;
    float zoomOutMax = 0;
};

namespace CameraRules {

// About 15 world units across when zoomed out, and half of that when zoomed in.
ZoomRange ZoomRangeFor(Vec2 screenSize);

CameraView ClampToCity(CameraView view, Vec2 cityCenter, Vec2 cityBounds, Vec2 screenSize);

// Looks at the foot of a building, from further away the larger it is.
CameraView ViewOfBuilding(Rect bounds, ZoomRange range);

// 1 for a flick down (to the next city), -1 for a flick up, and 0 for anything else.
int FlickDirection(Vec2 from, Vec2 to, float seconds);

bool IsTap(Vec2 from, Vec2 to, float screenWidth);

}  // namespace CameraRules
}  // namespace game
