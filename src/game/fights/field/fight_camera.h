#pragma once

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

    void ResetPosition(std::string_view map);

    // Glides to the view that the player chose last, and on to the next one.
    void FightStarted();
    void ChangeCameraAngle();

    // Centres a 2D object on the place where a point of the world shows.
    void Pin(const Object& object, Vec3 point) const;

private:
    void ZoomIn(int view);
    void Apply(const FightCameraPosition& view) const;

    Camera3D camera = Self<Camera3D>();
    std::vector<FightCameraPosition> fightCameraPositions;
    int currentMapPosition = 0;
    Task<> glide;
};

}  // namespace game
