#pragma once

#include "game/goons/definitions/level_rules.h"
#include "game/prelude.h"

namespace game {

class GoonItem;

// The stage of a detail screen (DetailStage.qml): one figure on a podium, before a camera that
// slides aside while the figure is changed.
class ItemGoonScreenSceneController : public Component {
public:
    using Component::Component;

    void Show(Handle<GoonItem> shown);
    void SlideTo(Handle<GoonItem> shown, bool moveRight);
    bool CameraFinishedMoving() const { return slide.IsDone(); }

    void Celebrate(UpgradeStep step);

private:
    void OnDisabled() override;

    Task<> MoveCamera(Handle<GoonItem> shown, float distance);
    void PlaceOnStage(Handle<GoonItem> shown);

    Object figure;
    Task<> slide;

    Object turntable = Find("turntable");
};

}  // namespace game
