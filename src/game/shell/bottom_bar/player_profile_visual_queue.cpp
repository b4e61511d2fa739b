/*
 * Keeps three flags, one for the login reward and two for kinds of mail, each set through its own
 * method. A setter stores its flag and then recomputes all the badges from all three, so the
 * result does not depend on the order in which the sources report.
 */
#include "game/shell/bottom_bar/player_profile_visual_queue.h"

#include "game/progression/login_rewards/login_rewards.h"

namespace game {

REGISTER_COMPONENT(PlayerProfileVisualQueue);

// The calendar may be made after this; until it has read the days, the reward counts as waiting.
void PlayerProfileVisualQueue::Init() {
    const LoginRewards* calendar = LoginRewards::instance.Get();
    ActivateDailyLoginIndicator(!calendar || !calendar->Claimed());
    LoginRewards::OnDailyLoginClaimed.Add(
        this, [this](bool unclaimed) { ActivateDailyLoginIndicator(unclaimed); });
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
    // With the tutorial finished and only system mail unread, "mailIndicator",
    // "systemMailIndicator" and the button's own badge show, and the other two indicators stay
    // hidden.
    ShowIndicators("dailyLoginIndicator", loginUnclaimed);
    ShowIndicators("mailIndicator", HasUnreadMail());
    ShowIndicators("playerMailIndicator", hasUnreadPlayerMail);
    ShowIndicators("systemMailIndicator", hasUnreadSystemMail);
    Activate(loginUnclaimed || HasUnreadMail());
}

}  // namespace game
