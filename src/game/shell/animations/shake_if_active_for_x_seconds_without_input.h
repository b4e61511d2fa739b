#pragma once

#include "game/prelude.h"

namespace game {

// Wobbles its object every few seconds while the player is idle; with `dependentOnVireTime: false`
// in the template, also while they are not.
class ShakeIfActiveForXSecondsWithoutInput : public Component {
public:
    explicit ShakeIfActiveForXSecondsWithoutInput(Object object);

private:
    void OnEnabled() override { timer = 0; }
    void OnFrame() override;
    void OnDisabled() override;

    const bool dependentOnVireTime;
    float timer = 0;
};

}  // namespace game
