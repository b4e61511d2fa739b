#pragma once

#include "engine/widgets/widgets_3d.h"
#include "game/fights/director/line_up.h"
#include "game/prelude.h"

namespace game {

// The dressing room on the end screen, where the goons that gained a level celebrate in turn.
class GoonLevelUpHandler : public Component {
public:
    using Component::Component;

    // It stays hidden when no goon has levelled up.
    void InitGoons(const LineUp& goons, const std::array<int, TEAM_SIZE>& oldLevels);

private:
    void OnDisabled() override;

    Task<> PaintRoom();
    Task<> InstantiateSingleGoon(Handle<GoonScript> goon, int oldLevel, int position, int count);

    Prop room = Find<Prop>("room");
    Object goonsParent = Find("goonsParent");
    Object goonsLevelCanvas = Find("goonsLevelCanvas");
    Camera3D goonsLevelCanvasCamera = Find<Camera3D>("roomCamera");
};

}  // namespace game
