#pragma once

#include "game/prelude.h"

namespace game {

// Deals a prize onto the table when its turn comes, and then its count. It moves the template's
// `dealt` and `counted` from 0 to 1. A tap anywhere ends the wait.
class RewardSlotAnimationScript : public Component {
public:
    using Component::Component;

    void StartAnimation(int childIndex);

private:
    void OnFrame() override;
    Task<> NumCardsAnim(int childIndex);
    void Show(float dealt, float counted) const;

    Task<> animation;
    Vec2 downPosition;
};

}  // namespace game
