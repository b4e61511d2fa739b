#pragma once

#include "game/prelude.h"

namespace game {

class GoonScript;

// A row of the goon picker (template SingleGoonPanel): what a goon would bring to the selected
// building. With `topAssignedGoonPanel: true` it is the row of the goon who works there.
class SingleGoonPanelScript : public Component {
public:
    using Component::Component;

    // Only the top row may be given no goon.
    void SetGoonScript(Handle<GoonScript> goon);

    // Assigns, recalls or bails out, whichever applies.
    void OnClick();

    Handle<GoonScript> goonScript;

private:
    void OnCreated() override;
    void OnClickOpenGoonPanel();
};

}  // namespace game
