/*
 * Settles how a setback is ended early: at once for a consumable, or later through an advert
 * button that keeps the action.
 */
#include "game/city/events/early_end.h"

#include "engine/base/scope_exit.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/wallet/money_manager.h"
#include "game/shell/popups/shortage_popups.h"
#include "game/shop/adverts/watch_ad_buttons.h"

namespace game::EarlyEnd {

bool WithConsumable(ConsumableType type, const Action& end) {
    // Tested before anything is spent, so a refusal neither changes the count nor calls `end`.
    if (MoneyManager::instance->FindAmountOfConsumables(type) <= 0) {
        type == ConsumableType::GoonJailBailouts ? CreatePanel::NoBailoutCharges()
                                                 : CreatePanel::NoResumeCharges();
        return false;
    }
    AudioController::PlaySound(Sound::DefaultClick);
    // Ended however the news of the spent charge fares.
    const ScopeExit ended(end);
    // `end` runs when `ended` goes out of scope, which is after this line, and also if this line
    // throws.
    MoneyManager::instance->AddConsumable(type, -1);
    return true;
}

void OfferAdvert(const Button& button, Action end) {
    // Only stores the action; nothing ends at this point. The button must carry the advert
    // component.
    button.RequireComponent<RandomEventPanelWatchAd>()->SetRewardAction(std::move(end));
}

}  // namespace game::EarlyEnd
