#pragma once

#include "game/prelude.h"

namespace game {

// Bobs the arrow over a building, each arrow in its own time.
class UpgradeButtonAnimation : public Component {
public:
    using Component::Component;

    // Places it within its parent; it bobs around that height from then on.
    void SetPosition(Vec2 newPosition);

private:
    void OnStart() override;
    void OnFrame() override;

    float randomTimeOffset = 0;
    float y = 0;
};

}  // namespace game
