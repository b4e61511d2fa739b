/*
 * Gives typed access to the 3D widgets and works out where a point of their world falls on the
 * screen. Looks cross to the object as text, and a figure's animation is driven through named
 * calls. For projection, Camera3D::View gathers the camera's axes, position, field of view and
 * Stage rectangle into a CameraView, which then answers for many points without asking the objects
 * again. It is a snapshot, so take a new one once the camera or its Stage has changed.
 */
#include "engine/widgets/widgets_3d.h"

#include "engine/base/errors.h"
#include "engine/figures/perspective.h"

namespace engine {
namespace {

// PerspectiveCamera.Horizontal
constexpr int HORIZONTAL_FIELD_OF_VIEW = 1;

// Climbs from the parent, not from the node itself, and knows a Stage by its having a
// `smoothEdges` property. Running out of ancestors is an error and not an empty result, so View
// can use the answer unchecked.
Object StageOf(const Object& node) {
    for (Object ancestor = node.Parent(); ancestor; ancestor = ancestor.Parent()) {
        if (ancestor.Has("smoothEdges")) {
            return ancestor;
        }
    }
    throw Error(node.Path() + " is not on a Stage that has a name");
}

}  // namespace

Vec3 Node3D::Position() const {
    return Get<Vec3>("position");
}

void Node3D::SetPosition(Vec3 position) const {
    Set("position", position);
}

Vec3 Node3D::WorldPosition() const {
    return Get<Vec3>("scenePosition");
}

Vec3 Node3D::Rotation() const {
    return Get<Vec3>("eulerRotation");
}

void Node3D::SetRotation(Vec3 degrees) const {
    Set("eulerRotation", degrees);
}

// One factor for the three axes, so proportions are kept.
void Node3D::SetScale(float scale) const {
    Set("scale", Vec3{scale, scale, scale});
}

void Prop::SetLook(const Look& look) const {
    Set("look", look.Text());
}

Look Prop::GetLook() const {
    return Look(Get<std::string>("look"));
}

void Figure::SetBool(std::string_view name, bool value) const {
    Call("setBool", {name, value});
}

void Figure::SetTrigger(std::string_view name) const {
    Call("setTrigger", {name});
}

void Figure::SetSpeed(float speed) const {
    Call("setSpeed", {speed});
}

std::string Figure::CurrentClip() const {
    return Call("currentClip").As<std::string>();
}

void Figure::SetOutline(Color color, float width) const {
    Set("outlineColor", color);
    Set("outlineWidth", width);
}

void MapFigure::SetLook(const Look& look) const {
    Set("look", look.Text());
}

void MapFigure::SetFacesWest(bool west) const {
    Set("facesWest", west);
}

float Camera3D::FieldOfView() const {
    return Get<float>("fieldOfView");
}

void Camera3D::SetFieldOfView(float degrees) const {
    Set("fieldOfView", degrees);
}

float Camera3D::NearClip() const {
    return Get<float>("clipNear");
}

void Camera3D::SetNearClip(float distance) const {
    Set("clipNear", distance);
}

// Uses Position and not WorldPosition, so that both points are in the space in which the rotation
// is set.
void Camera3D::LookAt(Vec3 target) const {
    SetRotation(figures::CameraRotationTowards(Position(), target));
}

CameraView Camera3D::View() const {
    // The third axis points backwards, hence the minus before `forward`. The axes go with
    // WorldPosition, as the points to project are in world space too.
    return {.perspective = {.placement = {Get<Vec3>("right"), Get<Vec3>("up"),
                                          -Get<Vec3>("forward"), WorldPosition()},
                            .fieldOfView = FieldOfView(),
                            .horizontal =
                                Get<int>("fieldOfViewOrientation") == HORIZONTAL_FIELD_OF_VIEW},
            .screen = StageOf(*this).ScreenRect()};
}

std::optional<Vec2> CameraView::ToScreen(Vec3 point) const {
    // Project works within the Stage's size alone, so its corner is added afterwards: a result of
    // (20, 30) on a Stage at (100, 50) shows at (120, 80).
    const std::optional<Vec2> place = perspective.Project(point, screen.Size());
    return place ? std::optional(*place + Vec2{screen.x, screen.y}) : std::nullopt;
}

}  // namespace engine
