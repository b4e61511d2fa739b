/*
 * Fills in the daily reward ladder for safes: the base class picks the step and the moment, and
 * the code here turns them into a safe, a save or a reminder. Paying adds one safe and, on the
 * last step, also opens a thank-you pop-up that leads to the safe store. The row's pictures are
 * looked up in the safe manager at each redraw, so that manager has to exist by then.
 */
#include "game/shop/daily/daily_safes_manager.h"

#include "game/cloud/gateway/shop_saves.h"
#include "game/core/clock/time_manager.h"
#include "game/core/content/content_helper.h"
#include "game/core/notifications/local_notifications.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/safes/safe_manager.h"

namespace game {

REGISTER_COMPONENT(DailySafesManager);

std::vector<ContentType> DailySafesManager::ReadRewards() {
    return DataNode::Load("data/shop/daily.json")["safes"].List(ContentHelper::ReadContentType);
}

void DailySafesManager::Pay(int step) {
    if (step != 0) {
        AnalyticsManager::SendGoogleAnalytics("dailySafeAdsWatched", {{"adOrderThatDay", step}});
    }
    const Handle<SafeScript> safe = SafeManager::instance->SafeOf(rewards[step]);
    safe->AddSafes(1);
    ParticleSystemManager::instance->InstantiateParticles(safe->Self(), safe->Sprite(), Self(), 1);
    // The step has not moved on yet while Pay runs, so with 3 rewards the last one is step 2.
    if (step == RewardsLength() - 1) {
        // Not awaited, so the ladder need not wait for the pop-up to open before it steps on.
        ThankThePlayer();
    }
}

Task<> DailySafesManager::ThankThePlayer() {
    const PopUp popup = co_await CreatePanel::Open("UI_PU_I_FreeSafeThanks");
    popup->CloseOnBack();
    popup->CloseOnConfirm([] { SafeManager::instance->OpenStore(); });
}

void DailySafesManager::SaveStep(int step) const {
    RealtimeSaveManager::SaveDailySafesRewardStep(step);
}

void DailySafesManager::SaveStartOfDay() const {
    RealtimeSaveManager::SaveDailySafesTimestamp();
}

void DailySafesManager::SetTakenTheFreeReward(bool taken) const {
    TimeManager::instance->SetTakenTheFreeSafe(taken);
}

void DailySafesManager::ScheduleReminder() const {
    LocalNotifications::ScheduleDailySafe();
}

void DailySafesManager::UpdateUI() {
    DailyLadder::UpdateUI();
    Value::List pictures;
    for (const ContentType safe : rewards) {
        pictures.push_back(SafeManager::instance->SafeOf(safe)->Sprite());
    }
    Self().Set("rewards", pictures);
}

}  // namespace game
