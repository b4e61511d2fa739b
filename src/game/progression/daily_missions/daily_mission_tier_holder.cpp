/*
 * Shows one mission as a row and plays its fade when the reward is claimed. A click starts the
 * fade and passes the claim to the manager, whose change event brings the menu back to Show while
 * the fade still runs.
 */
#include "game/progression/daily_missions/daily_mission_tier_holder.h"

#include "game/progression/daily_missions/daily_mission_info.h"
#include "game/progression/daily_missions/daily_missions_manager.h"

namespace game {
namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

void DailyMissionTierHolder::OnCreated() {
    claimButton.OnClick(this, [this] { ClaimButtonOnClick(); });
    infoButton.OnClick(this, [this] { CreatePanel::DailyMissionInfo(dailyMission); });
}

void DailyMissionTierHolder::OnDisabled() {
    // A row hidden in mid-fade drops the fade; the next Show restores the alpha and settles
    // visibility from rewardClaimed.
    fade.Cancel();
}

void DailyMissionTierHolder::Show(const DailyMission& mission) {
    // Lets the fade play out when the claim itself causes the refresh. A switch to the other tab
    // fails the isWeekly test, so the row is reused at once.
    if (fade.IsRunning() && mission.rewardClaimed && mission.isWeekly == dailyMission.isWeekly) {
        return;
    }
    fade.Cancel();
    dailyMission = mission;
    SetActive(!mission.rewardClaimed);
    Self().SetAlpha(1);

    Self().Set("weekly", mission.isWeekly);
    Self().Set("icon", mission.Icon());
    Self().Set("missionText", mission.MissionText());
    Self().Set("progress", mission.missionProgress);
    Self().Set("goal", mission.missionGoal);
    Self().Set("rewardText", fmt::format("<size=70%>X<size=100%>{}", mission.Diamonds()));
    claimButton.SetActive(mission.Finished());
    discord.SetActive(mission.missionType == DailyMissionType::JoinOurDiscord &&
                      !mission.Finished());
}

void DailyMissionTierHolder::ClaimButtonOnClick() {
    if (fade.IsRunning()) {
        return;
    }
    // The fade has to be running before the claim, or Show would hide the row immediately.
    fade = FadeOut();
    DailyMissionsManager::instance->ClaimMission(dailyMission.isWeekly,
                                                 dailyMission.missionTier - 1, claimButton);
}

Task<> DailyMissionTierHolder::FadeOut() {
    co_await Tween(FADE_SECONDS, [this](float t) { Self().SetAlpha(1 - t); });
    SetActive(false);
}

REGISTER_COMPONENT(DailyMissionTierHolder);

}  // namespace game
