#pragma once

#include "game/shell/bottom_bar/bottom_buttons_visual_queue.h"

namespace game {

// Badges the profile button while a login reward or mail waits, and shows the way there with the
// objects of the scene named "dailyLoginIndicator", "mailIndicator", "playerMailIndicator" and
// "systemMailIndicator".
class PlayerProfileVisualQueue : public BottomButtonsVisualQueue {
public:
    static inline Handle<PlayerProfileVisualQueue> instance;

    using BottomButtonsVisualQueue::BottomButtonsVisualQueue;

    void ActivateDailyLoginIndicator(bool unclaimed);
    void SetHasUnreadPlayerMail(bool unread);
    void SetHasUnreadSystemMail(bool unread);
    bool HasUnreadMail() const { return hasUnreadPlayerMail || hasUnreadSystemMail; }

private:
    void Init() override;
    void Refresh();

    bool loginUnclaimed = false;
    bool hasUnreadPlayerMail = false;
    bool hasUnreadSystemMail = false;
};

}  // namespace game
