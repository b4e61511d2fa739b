/*
 * Hands out what a player starts with, and keeps the number of gifts still due in step with the
 * saved game. GiveRandomUncommonManager sets that number, either afresh or from the save, so it
 * has to run before ResumeIfDue can find anything to do. The popups then come one at a time, each
 * awaited until it is gone.
 */
#include "game/tutorial/rewards/starter_rewards.h"

#include <algorithm>
#include <array>

#include "game/cloud/gateway/progress_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/create_panel.h"
#include "game/tutorial/rewards/promo_code_reward_popup.h"
#include "game/tutorial/steps/tutorial_cast.h"

namespace game {
namespace {

constexpr std::array GIFTS{InfoPopupType::TutorialRewardDiamonds,
                           InfoPopupType::TutorialRewardTorches,
                           InfoPopupType::TutorialRewardSafes};
constexpr int GIFT_COUNT = GIFTS.size();

// The promo code's own three goons take a player past this, so it pays once.
constexpr int MOST_GOONS_BEFORE_PROMO = 2;

}  // namespace

void StarterRewards::GiveRandomUncommonManager() {
    if (GoonScript::GetNumberOfGoonsInPossession() == 0) {
        AddressablesManager::GrantGoon(TutorialCast::Get().tutorialManagerGoonReward);
        SetGiftsDue(GIFT_COUNT);
    } else {
        const int saved = LoadManager::instance->tutorialSnapshot.Child("giftsDue").Int();
        // Keeps the index into GIFTS within bounds, whatever number was saved.
        giftsDue = std::clamp(saved, 0, GIFT_COUNT);
    }
}

void StarterRewards::ResumeIfDue() {
    if (giftsDue > 0) {
        // The member function, which hides the free one of the same name that does the granting.
        GivePromoCodeRewards();
    }
}

Task<> StarterRewards::GivePromoCodeRewards() {
    // A second call while popups are open returns at once, so no gift is offered twice.
    if (std::exchange(handingOut, true)) {
        co_return;
    }
    if (PlayerProfileManager::instance->HasPromoCode() &&
        GoonScript::GetNumberOfGoonsInPossession() <= MOST_GOONS_BEFORE_PROMO) {
        const PopUp popup = co_await CreatePanel::PromoCodeRewardsPopUp();
        co_await WaitUntil([popup] { return !popup; });
    }
    // Counts down while the index counts up: 3 due shows GIFTS[0], 1 due shows GIFTS[2]. A popup
    // that goes away without its button leaves the count alone, and the same gift is shown again.
    while (giftsDue > 0) {
        // Its button pays the gift, in the same frame as this counts it.
        const PopUp popup = co_await CreatePanel::OnlyInfoPopup(GIFTS[GIFT_COUNT - giftsDue]);
        popup->confirmButton.OnClick(this, [this, left = giftsDue - 1] { SetGiftsDue(left); });
        co_await WaitUntil([popup] { return !popup; });
    }
    handingOut = false;
}

void StarterRewards::SetGiftsDue(int count) {
    giftsDue = count;
    RealtimeSaveManager::SaveTutorialGiftsDue(count);
}

}  // namespace game
