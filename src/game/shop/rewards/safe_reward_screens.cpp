/*
 * Opens the reward screens, fills them through their holders and decides what their buttons lead
 * to. The opening animation stays active behind them until a screen with nothing after it is
 * closed.
 */
#include "game/shop/rewards/safe_reward_screens.h"

#include "game/core/content/content_helper.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/rewards/reward_holders.h"
#include "game/shop/safes/open_safe_animation.h"

namespace game::CreatePanel {
namespace {

constexpr int SEVERAL = 2;

Task<PopUp> OpenScreen(std::string address, ContentType safeType, bool several) {
    const PopUp screen = co_await Open(address);
    screen->Self().Set("title",
                       ContentHelper::GetContentTypeString(safeType, several ? SEVERAL : 1));
    screen->Self().Set("safe", ContentHelper::GetContentTypeAndBackgroundSprites(safeType).sprite);
    co_return screen;
}

void HideVideo() {
    OpenSafeAnimation::instance->SetActive(false);
}

}  // namespace

Task<> SafeRewards(ContentType safeType, Winnings winnings) {
    co_await WaitUntil([] { return !LoadingPanel(); });
    // Taken only after the wait, and held until this coroutine ends, so it covers both opening and
    // filling the screen.
    const LoadGuard guard;
    const PopUp screen = co_await OpenScreen("UI_PU_I_SafeReward", safeType, winnings.openingTen);
    if (winnings.openingTen) {
        // The button is pressed long after this coroutine has finished, so the handler keeps
        // copies of the winnings and the type. If the second screen fails to open, HideUnlessShown
        // takes the animation away, as no button would be left to do it.
        screen->CloseOnConfirm([=] {
            OpenSafeAnimation::instance->HideUnlessShown(SafeRewards9x(safeType, winnings));
        });
    } else {
        screen->CloseOnConfirm(HideVideo);
    }
    screen->Self().RequireComponent<SingleSafeRewardHolder>()->Init(winnings);
}

Task<> SafeRewards9x(ContentType safeType, Winnings winnings) {
    const PopUp screen = co_await OpenScreen("UI_PU_I_SafeRewards9x", safeType, true);
    screen->CloseOnConfirm(HideVideo);
    screen->Self().RequireComponent<NineSafeRewardsHolder>()->Init(winnings);
}

Task<> ConsumableSafeRewards(ContentType safeType, ConsumablesPackage package) {
    const PopUp screen = co_await OpenScreen("UI_PU_I_ConsumableSafe", safeType, false);
    screen->CloseOnConfirm(HideVideo);
    // Leaving by the back action must hide the animation just as confirming does.
    screen->CloseOnBack(HideVideo);
    screen->Self().RequireComponent<ConsumableSafeRewardsHolder>()->Init(package);
}

}  // namespace game::CreatePanel
