#pragma once

#include "game/prelude.h"

namespace game {

// Puts a ScrollView back at its `targetValue` (the top, without one) whenever it is shown.
class ResetScrollBarScript : public Component {
public:
    using Component::Component;

    void ResetScrollPosition() const;
    void Lock(bool locked) const { Self().Set("scrollable", !locked); }

private:
    void OnEnabled() override { Run(ResetNextFrame()); }

    Task<> ResetNextFrame();
};

// Scales a panel up from nothing whenever it is shown, for `value` real seconds. A list inside it
// that has a ResetScrollBarScript is held still meanwhile.
class PopUpAnimationControler : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override { Run(ScaleIn()); }

    Task<> ScaleIn();
};

}  // namespace game
