#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/widgets_3d.h"
#include "game/prelude.h"

namespace game {

struct FightCameraPosition {
    float fightFOV = 0;  // Degrees from top to bottom of a 9:16 screen.
    Vec3 fightPosition;
    Vec3 fightRotation;
};

// The camera of the fight scene. Each map has its views in data/fights/cameras.json: the first for
// picking the team, and the others for the fight.
class FightCamera : public Component {
public:
    static inline Handle<FightCamera> instance;

    using Component::Component;

    // The views of a map, from data/fights/cameras.json.
    static std::vector<FightCameraPosition> ReadViews(std::string_view map);

    void ResetPosition(std::string_view map);

    // Glides to the view that the player chose last, and on to the next one.
    void FightStarted();
    void ChangeCameraAngle();

    // Where an object was last pinned, so that one that stays put on a still view costs nothing.
    struct Pinned {
        Vec3 point;
        std::int64_t view = -1;
    };

    // Centres a 2D object on the place where a point of the world shows; with `last`, only if that
    // point or the view has moved since. The object's size must not change.
    void Pin(const Object& object, Vec3 point) const;
    void Pin(const Object& object, Vec3 point, Pinned& last) const;

private:
    void OnCreated() override;
    void ZoomIn(int view);
    void Apply(const FightCameraPosition& view) const;

    Camera3D camera = Self<Camera3D>();
    // Asking the camera costs more than a pin does, and a frame pins some twenty objects. The
    // view's number changes whenever the camera or its stage moves.
    const CameraView& CurrentView() const;
    mutable std::optional<CameraView> shownView;
    mutable std::int64_t viewNumber = 0;
    mutable bool moved = true;  // The camera or the screen has moved since the view was asked.
    std::vector<FightCameraPosition> fightCameraPositions;
    int currentMapPosition = 0;
    Task<> glide;
};

}  // namespace game
