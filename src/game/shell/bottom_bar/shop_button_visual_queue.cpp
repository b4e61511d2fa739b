#include "game/shell/bottom_bar/shop_button_visual_queue.h"

namespace game {

REGISTER_COMPONENT(ShopButtonVisualQueue);

void ShopButtonVisualQueue::Init() {
    Refresh();
}

void ShopButtonVisualQueue::ActivateSafesNotification(bool stepsLeft) {
    safesLeft = stepsLeft;
    Refresh();
}

void ShopButtonVisualQueue::ActivateSpecialOffersNotification(bool stepsLeft) {
    diamondsLeft = stepsLeft;
    Refresh();
}

void ShopButtonVisualQueue::Refresh() {
    ShowIndicators("safesIndicator", safesLeft);
    ShowIndicators("specialOffersIndicator", diamondsLeft);
    Activate(safesLeft || diamondsLeft);
}

}  // namespace game
