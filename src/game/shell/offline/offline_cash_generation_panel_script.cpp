/*
 * Fills the popup for offline earnings and wires its three buttons.
 * CreatePanel::OfflineCashGeneration loads the template, then hands Show the earnings and time
 * that OfflineCashGenerationManager holds. Show draws the time bar and texts before it attaches
 * the handlers. Each button reports its choice through RecordChoice.
 */
#include "game/shell/offline/offline_cash_generation_panel_script.h"

#include "game/cloud/gateway/account.h"
#include "game/cloud/offline/offline_cash_generation_manager.h"
#include "game/cloud/offline/offline_rules.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

// Pairs the click sound with the analytics event, so that the three buttons differ only in the
// action they report.
void RecordChoice(std::string_view panelAction, Sound click) {
    AudioController::PlaySound(click);
    AnalyticsManager::SendGoogleAnalytics("offlineCashInteraction", {{"panelAction", panelAction}});
}

}  // namespace

REGISTER_COMPONENT(OfflineCashGenerationPanelScript);

void OfflineCashGenerationPanelScript::Show(double earnings, float secondsAway) {
    ShowTimeAway(secondsAway);
    moneyAmount.Set(KMBHelper::Create(earnings, true));
    diamondsPrice.Set(fmt::format("<size=70%>X<size=100%>3 CASH     <sprite=11> {}",
                                  OfflineCashGenerationManager::DIAMONDS_PRICE));

    closeButton.OnClick(this, [this] {
        // The player is saved before the popup is released. The other two buttons do not release
        // it here.
        RealtimeSaveManager::SavePlayer();
        RecordChoice("closed", Sound::BackClick);
        Release();
    });
    confirmButton.OnClick(this, [] {
        RecordChoice("spentDiamonds", Sound::DefaultClick);
        OfflineCashGenerationManager::SpendDiamondsFor3X();
    });
    // The button's own advert component shows the advert and pays.
    watchAdButton.OnClick(this, [this] {
        RecordChoice("adWatched", Sound::DefaultClick);
        ParticleSystemManager::instance->InstantiateParticles(
            ParticleEffect::Cash, watchAdButton, OfflineCashGenerationManager::CASH_PARTICLES);
    });
}

// Splits the time at HALF, half of TIME_LIMIT. At three quarters of the limit the second slider
// gets a quarter of the limit, the middle of its range.
void OfflineCashGenerationPanelScript::ShowTimeAway(float seconds) {
    constexpr float HALF = OfflineRules::TIME_LIMIT / 2;
    timeSlider.SetRange(0, HALF);
    timeSlider.SetValue(seconds);
    timeSliderSecond.SetRange(0, HALF);
    timeSliderSecond.SetValue(seconds - HALF);

    // Exactly one of the two labels is on; at exactly HALF it is the second.
    timeCurrent.SetActive(seconds < HALF);
    timeCurrentSecond.SetActive(seconds >= HALF);
    (seconds < HALF ? timeCurrent : timeCurrentSecond).Set(OfflineRules::HoursText(seconds));
}

Task<Handle<OfflineCashGenerationPanelScript>> CreatePanel::OfflineCashGeneration() {
    const Object instance = co_await Show("UI_PU_I_OfflineCash");
    const auto popup = instance.RequireComponent<OfflineCashGenerationPanelScript>();
    // Read after the wait, so the popup shows the manager's values as they are once the template
    // is loaded.
    popup->Show(OfflineCashGenerationManager::offlineEarnings,
                OfflineCashGenerationManager::elapsedTime);
    co_return popup;
}

}  // namespace game
