#pragma once

#include "game/prelude.h"

namespace game {

// Starts the fight, or explains that a side has no goons.
class StartFightButton : public Component {
public:
    using Component::Component;

    void UpdateButtonColor(bool ready) const;

private:
    void OnCreated() override;
};

}  // namespace game
