#pragma once

#include <optional>
#include <string>

#include "engine/figures/look.h"
#include "engine/figures/perspective.h"
#include "engine/widgets/widgets.h"

// Typed handles to the widgets of Kit3D; docs/figures.md describes the space that they live in.
namespace engine {

// Anything on a Stage. Position, rotation and scale are within its parent.
class Node3D : public Widget {
public:
    using Widget::Widget;

    Vec3 Position() const;
    void SetPosition(Vec3 position) const;
    Vec3 WorldPosition() const;

    // Euler degrees: about Z, then X, then Y. A yaw is a rotation about Y alone.
    Vec3 Rotation() const;
    void SetRotation(Vec3 degrees) const;
    float Yaw() const { return Rotation().y; }
    void SetYaw(float degrees) const { SetRotation({0, degrees, 0}); }

    void SetScale(float scale) const;
};

// Scenery, or an item on show.
class Prop : public Node3D {
public:
    using Node3D::Node3D;

    void SetLook(const Look& look) const;
    Look GetLook() const;
};

// An animated character. Changing its look does not disturb what it is doing.
class Figure : public Prop {
public:
    using Prop::Prop;

    // The names are those of the controller in assets/models/rig.json.
    void SetBool(std::string_view name, bool value) const;
    void SetTrigger(std::string_view name) const;
    void SetSpeed(float speed) const;
    std::string CurrentClip() const;

    // A width of 0 goes back to plain ink; 5 is bold.
    void SetOutline(Color color, float width) const;
};

// A figure on the 2D map.
class MapFigure : public Widget {
public:
    using Widget::Widget;

    void SetLook(const Look& look) const;
    void SetFacesWest(bool west) const;
};

// What a camera sees as it stands, for placing many points on the screen at once.
struct CameraView {
    // Where a point of the world shows, in design units; none behind the camera.
    std::optional<Vec2> ToScreen(Vec3 point) const;
    bool operator==(const CameraView&) const = default;

    figures::Perspective perspective;
    Rect screen;  // The camera's Stage.
};

class Camera3D : public Node3D {
public:
    using Node3D::Node3D;

    // In degrees.
    float FieldOfView() const;
    void SetFieldOfView(float degrees) const;

    float NearClip() const;
    void SetNearClip(float distance) const;

    // `target` is in the space of the camera's parent.
    void LookAt(Vec3 target) const;

    // Where a point of the world shows on the screen, in design units; none behind the camera.
    // It needs no rendering, but the camera's Stage must have a name.
    std::optional<Vec2> WorldToScreen(Vec3 point) const { return View().ToScreen(point); }
    CameraView View() const;
};

}  // namespace engine
