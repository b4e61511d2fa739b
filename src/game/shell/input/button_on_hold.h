#pragma once

#include "game/prelude.h"

namespace game {

// Keeps clicking its button while that is held, faster and faster.
class ButtonOnHold : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;

    Task<> KeepClicking();
};

}  // namespace game
