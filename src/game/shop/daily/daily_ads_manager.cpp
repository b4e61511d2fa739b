/*
 * Fills in the daily reward ladder for diamonds: it supplies the amounts, the payment, the saving
 * and the reminder, while the base class decides when each of them happens. Each redraw also tells
 * the post office whether rewards are left, so the building follows the ladder without asking it.
 * The amounts are read once per component and indexed by step.
 */
#include "game/shop/daily/daily_ads_manager.h"

#include "game/city/post_office/post_office_building_script.h"
#include "game/cloud/gateway/shop_saves.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/notifications/local_notifications.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"

namespace game {

REGISTER_COMPONENT(DailyAdsManager);

std::vector<int> DailyAdsManager::ReadRewards() {
    return DataNode::Load("data/shop/daily.json")["diamonds"].List(
        [](const DataNode& step) { return step.Int(); });
}

void DailyAdsManager::Pay(int step) {
    // Step 0 is the free claim, so only the steps after it are reported as adverts.
    if (step != 0) {
        AnalyticsManager::SendGoogleAnalytics("dailyAdsWatched", {{"adOrderThatDay", step}});
    }
    MoneyManager::instance->AddDiamonds(rewards[step]);
    ParticleSystemManager::instance->InstantiateParticles(ParticleEffect::Diamonds, diamondsIcon,
                                                          rewards[step]);
}

void DailyAdsManager::SaveStep(int step) const {
    RealtimeSaveManager::SaveDailyAdsRewardStep(step);
}

void DailyAdsManager::SaveStartOfDay() const {
    RealtimeSaveManager::SaveDailyAdsTimestamp();
}

void DailyAdsManager::SetTakenTheFreeReward(bool taken) const {
    TimeManager::instance->takenTheFreeDiamonds = taken;
}

void DailyAdsManager::ScheduleReminder() const {
    LocalNotifications::ScheduleDailyDiamonds();
}

void DailyAdsManager::UpdateUI() {
    DailyLadder::UpdateUI();
    UpdatePostOfficeBuilding();

    const bool usedUp = ClaimedAllRewards();
    const SpriteManager& art = SpriteManager::Get();
    Self().Set("rewards", rewards);
    diamondsIcon.SetSprite(usedUp ? art.diamondsBriefcase : art.diamondsBriefcaseWithRibbon);
    // Once the ladder is used up, the step is past the last reward, so reading an amount then
    // would run off the list.
    rewardAmountText.Set(usedUp ? ""
                                : fmt::format("<size=70%>X<size=100%>{}", rewards[RewardStep()]));
}

void DailyAdsManager::SetPostOfficeBuildingScript(Handle<PostOfficeBuildingScript> building) {
    postOfficeBuildingScript = building;
    // The building may register after the last redraw, so it is brought up to date at once.
    UpdatePostOfficeBuilding();
}

void DailyAdsManager::UpdatePostOfficeBuilding() const {
    if (postOfficeBuildingScript) {
        postOfficeBuildingScript->PostOfficeBuildingOn(!ClaimedAllRewards());
    }
}

}  // namespace game
