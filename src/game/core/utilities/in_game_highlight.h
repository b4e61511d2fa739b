#pragma once

#include <deque>

#include "game/prelude.h"

namespace game {

// A frame that leads the player through a row of buttons. A press inside it moves it on to the
// next, and a press anywhere else sends it away.
class InGameHighlight : public Component {
public:
    using Component::Component;

    static void Create(std::deque<Object> targets);

private:
    void OnFrame() override;
    void FrameTarget();

    std::deque<Object> targets;
};

}  // namespace game
