#pragma once

#include "game/prelude.h"

namespace game {

// Switches a detail screen's 3D area between its two layouts, which the template chooses by its
// `property bool fullScreen`. The area is small again whenever it is shown anew.
class RenderAreaFullScreener : public Component {
public:
    using Component::Component;

    void ToggleFullScreen() const { Self().Set("fullScreen", !IsFullScreen()); }
    bool IsFullScreen() const { return Property<bool>("fullScreen"); }

private:
    void OnDisabled() override;
};

}  // namespace game
