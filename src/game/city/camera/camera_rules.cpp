/*
 * Works out what the map camera may show and what a finger's stroke means, from the arguments
 * alone, with no state kept. ZoomRangeFor gives the limits that ViewOfBuilding picks a size from,
 * and ClampToCity then needs the same screen size to turn a view's half height into its half
 * width.
 */
#include "game/city/camera/camera_rules.h"

#include <algorithm>
#include <array>

namespace game::CameraRules {
namespace {

constexpr std::array<float, 5> POSSIBLE_PPU = {32, 48, 64, 96, 128};
constexpr float WORLD_UNITS_ACROSS = 15;

// A building whose bounds cover this many square units is seen zoomed out.
constexpr float LARGEST_BUILDING_AREA = 100;

constexpr float LONGEST_FLICK_SECONDS = 0.4f;
constexpr float SHORTEST_FLICK = 400;
constexpr float LEAST_VERTICAL_SHARE = 0.8f;
constexpr int TAP_TOLERANCES_ACROSS = 20;

}  // namespace

ZoomRange ZoomRangeFor(Vec2 screenSize) {
    const float ideal = screenSize.x / WORLD_UNITS_ACROSS;
    // On a 1080 by 1920 screen the ideal is 72, the nearest entry is 64, and the range becomes 7.5
    // to 15.
    const float pixelsPerUnit =
        std::ranges::min(POSSIBLE_PPU, {}, [ideal](float ppu) { return std::abs(ppu - ideal); });
    const float size = screenSize.y / 2 / pixelsPerUnit;
    return {size / 2, size};
}

CameraView ClampToCity(CameraView view, Vec2 cityCenter, Vec2 cityBounds, Vec2 screenSize) {
    // The floor of 0 keeps std::clamp's lower limit from passing its upper one, which is
    // undefined; a view too large for the bounds is pinned to the middle.
    const float sideways = std::max(cityBounds.x - view.size * screenSize.x / screenSize.y, 0.0f);
    const float upwards = std::max(cityBounds.y - 2 * view.size, 0.0f);
    view.position.x = std::clamp(view.position.x, -sideways, sideways);
    view.position.y = std::clamp(view.position.y, cityCenter.y - upwards, cityCenter.y + upwards);
    return view;
}

CameraView ViewOfBuilding(Rect bounds, ZoomRange range) {
    const float largeness = bounds.width * bounds.height / LARGEST_BUILDING_AREA;
    return {{bounds.Center().x, bounds.y}, Lerp(range.zoomOutMin, range.zoomOutMax, largeness)};
}

int FlickDirection(Vec2 from, Vec2 to, float seconds) {
    const Vec2 stroke = to - from;
    // The length test comes before Normalized(), so a stroke of zero length never reaches it. A
    // stroke of (200, 400) is 447 long with a vertical share of 0.89, and counts as down.
    if (seconds > LONGEST_FLICK_SECONDS || stroke.Length() <= SHORTEST_FLICK ||
        std::abs(stroke.Normalized().y) <= LEAST_VERTICAL_SHARE) {
        return 0;
    }
    return stroke.y > 0 ? 1 : -1;
}

bool IsTap(Vec2 from, Vec2 to, float screenWidth) {
    // A screen 1080 wide allows less than 54 of movement.
    return (to - from).Length() < std::floor(screenWidth / TAP_TOLERANCES_ACROSS);
}

}  // namespace game::CameraRules
