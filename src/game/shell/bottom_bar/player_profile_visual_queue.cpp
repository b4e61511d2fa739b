#include "game/shell/bottom_bar/player_profile_visual_queue.h"

namespace game {

REGISTER_COMPONENT(PlayerProfileVisualQueue);

void PlayerProfileVisualQueue::Init() {
    Refresh();
}

void PlayerProfileVisualQueue::ActivateDailyLoginIndicator(bool unclaimed) {
    loginUnclaimed = unclaimed;
    Refresh();
}

void PlayerProfileVisualQueue::SetHasUnreadPlayerMail(bool unread) {
    hasUnreadPlayerMail = unread;
    Refresh();
}

void PlayerProfileVisualQueue::SetHasUnreadSystemMail(bool unread) {
    hasUnreadSystemMail = unread;
    Refresh();
}

void PlayerProfileVisualQueue::Refresh() {
    ShowIndicators("dailyLoginIndicator", loginUnclaimed);
    ShowIndicators("mailIndicator", HasUnreadMail());
    ShowIndicators("playerMailIndicator", hasUnreadPlayerMail);
    ShowIndicators("systemMailIndicator", hasUnreadSystemMail);
    Activate(loginUnclaimed || HasUnreadMail());
}

}  // namespace game
