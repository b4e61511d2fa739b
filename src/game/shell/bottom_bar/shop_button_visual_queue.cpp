/*
 * Follows two daily ladders, keeping one flag for each and recomputing the badges whenever either
 * reports. The ladders' events carry whether steps are left, the opposite sense of the
 * ClaimedAllRewards query, which is why the first reading is negated.
 */
#include "game/shell/bottom_bar/shop_button_visual_queue.h"

#include "game/shop/daily/daily_ads_manager.h"
#include "game/shop/daily/daily_safes_manager.h"

namespace game {

REGISTER_COMPONENT(ShopButtonVisualQueue);

void ShopButtonVisualQueue::Init() {
    // Both managers are dereferenced here, so they must exist by the time the game has loaded.
    DailyLadder& safes = *DailySafesManager::instance;
    DailyLadder& diamonds = *DailyAdsManager::instance;
    safes.OnClaimedAllRewards.Add(this, [this](bool left) { ActivateSafesNotification(left); });
    diamonds.OnClaimedAllRewards.Add(
        this, [this](bool left) { ActivateSpecialOffersNotification(left); });
    // During this call diamondsLeft may still hold its initial false; the next call settles the
    // tab's badge.
    ActivateSafesNotification(!safes.ClaimedAllRewards());
    ActivateSpecialOffersNotification(!diamonds.ClaimedAllRewards());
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
