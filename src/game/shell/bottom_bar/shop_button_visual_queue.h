#pragma once

#include "game/shell/bottom_bar/bottom_buttons_visual_queue.h"

namespace game {

// Badges the shop tab while either daily ladder has steps left, and every object of the scene named
// "safesIndicator" or "specialOffersIndicator" while its own ladder has.
class ShopButtonVisualQueue : public BottomButtonsVisualQueue {
public:
    static inline Handle<ShopButtonVisualQueue> instance;

    using BottomButtonsVisualQueue::BottomButtonsVisualQueue;

    void ActivateSafesNotification(bool stepsLeft);
    void ActivateSpecialOffersNotification(bool stepsLeft);

private:
    void Init() override;
    void Refresh();

    bool safesLeft = false;
    bool diamondsLeft = false;
};

}  // namespace game
