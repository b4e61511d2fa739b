#pragma once

#include "game/shell/bottom_bar/bottom_buttons_visual_queue.h"

namespace game {

// Badges and pulses the fights tab while the fight charges are full and can be spent.
class FightButtonVisualQueue : public BottomButtonsVisualQueue {
public:
    using BottomButtonsVisualQueue::BottomButtonsVisualQueue;

    void Activate(bool active) override;

private:
    void Init() override;
};

// Badges the clubs tab while the club-fight charges are full and can be spent.
class ClubButtonVisualQueue : public BottomButtonsVisualQueue {
public:
    using BottomButtonsVisualQueue::BottomButtonsVisualQueue;

private:
    void Init() override;
};

}  // namespace game
