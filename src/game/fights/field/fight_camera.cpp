/*
 * Moves the camera between the views of a map and keeps 2D objects over points of the world.
 * ResetPosition loads the views, so it has to come before FightStarted and ChangeCameraAngle,
 * which pick from them. Every step of a glide goes through Apply, which marks the view as moved;
 * the next pin then asks the camera again, and a view that differs gets a new number, which makes
 * earlier pins out of date.
 */
#include "game/fights/field/fight_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"

namespace game {
namespace {

constexpr float ZOOM_TIME = 1.3f;
constexpr int FIRST_FIGHT_VIEW = 1;
constexpr std::string_view PREFERRED_VIEW = "defaultCameraPosition";

float SlowFastSlow(float t) {
    // Two cubic halves that meet at 0.5: a quarter of the way in gives 0.0625, and three quarters
    // 0.9375.
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.f) / 2;
}

}  // namespace

std::vector<FightCameraPosition> FightCamera::ReadViews(std::string_view map) {
    static const FreshlyRead<DataNode> read(
        [] { return DataNode::Load("data/fights/cameras.json"); });
    const DataNode& data = read.Get();
    const DataNode names = data["maps"][map];
    // The second view must exist, and FightStarted's clamp needs its upper bound to be no less
    // than FIRST_FIGHT_VIEW.
    names.Require(names.Items().size() > FIRST_FIGHT_VIEW, "needs at least two views");
    return names.List([&data](const DataNode& name) {
        const DataNode view = data["views"][name.Text()];
        return FightCameraPosition{view["fov"].Float(), view["position"].AsVec3(),
                                   view["rotation"].AsVec3()};
    });
}

void FightCamera::OnCreated() {
    Screen::onResized.Add(this, [this] { moved = true; });
}

void FightCamera::ResetPosition(std::string_view map) {
    // A glide still running would go on applying the views of the old map.
    glide.Cancel();
    fightCameraPositions = ReadViews(map);
    currentMapPosition = 0;
    Apply(fightCameraPositions.front());
}

void FightCamera::FightStarted() {
    const int last = static_cast<int>(fightCameraPositions.size()) - 1;
    // The choice may come from a map with more views: with three here, a stored 4 becomes 2, and 0
    // becomes 1.
    ZoomIn(std::clamp(Preferences::GetInt(PREFERRED_VIEW), FIRST_FIGHT_VIEW, last));
}

void FightCamera::ChangeCameraAngle() {
    // ZoomIn starts from the view that the last glide was heading for, so a new one begun halfway
    // would jump.
    if (glide.IsRunning()) {
        return;
    }
    // With three views the fight goes 1, 2, 1, and never back to view 0.
    const bool wraps = currentMapPosition + 1 >= std::ssize(fightCameraPositions);
    const int next = wraps ? FIRST_FIGHT_VIEW : currentMapPosition + 1;
    Preferences::SetInt(PREFERRED_VIEW, next);
    ZoomIn(next);
}

void FightCamera::ZoomIn(int view) {
    const FightCameraPosition from = fightCameraPositions[currentMapPosition];
    const FightCameraPosition to = fightCameraPositions[view];
    currentMapPosition = view;
    glide = Run(Tween(ZOOM_TIME, [this, from, to](float elapsed) {
        const float share = SlowFastSlow(elapsed);
        Apply({Lerp(from.fightFOV, to.fightFOV, share),
               Lerp(from.fightPosition, to.fightPosition, share),
               Lerp(from.fightRotation, to.fightRotation, share)});
    }));
}

void FightCamera::Apply(const FightCameraPosition& view) const {
    camera.Set("designedFieldOfView", view.fightFOV);
    camera.SetPosition(view.fightPosition);
    camera.SetRotation(view.fightRotation);
    moved = true;
}

void FightCamera::Pin(const Object& object, Vec3 point) const {
    Pinned once;
    Pin(object, point, once);
}

void FightCamera::Pin(const Object& object, Vec3 point, Pinned& last) const {
    // This comes before the comparison because it may raise viewNumber.
    const CameraView& seen = CurrentView();
    if (last.view == viewNumber && last.point == point) {
        return;
    }
    last = {point, viewNumber};
    if (const std::optional<Vec2> place = seen.ToScreen(point)) {
        object.SetScreenCenter(*place);
    }
}

// The camera moves only when it is told to, and the rest of the view (its field, which the
// template widens for a taller screen, and where its stage shows) only with the screen's size.
const CameraView& FightCamera::CurrentView() const {
    if (shownView && !moved) {
        return *shownView;
    }
    moved = false;
    CameraView now = camera.View();
    // The first view always counts as new, since an empty optional equals no view.
    if (now != shownView) {
        shownView = now;
        ++viewNumber;
    }
    return *shownView;
}

REGISTER_COMPONENT(FightCamera);

}  // namespace game
