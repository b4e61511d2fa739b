/*
 * Shows one of the two sets at a time, chosen by isWeekly, and passes the claim of its bonus to
 * the manager. It keeps no copy of the missions: UpdateUI reads the manager's current set whenever
 * the menu is enabled, a tab is pressed or the sets change. The countdown is refreshed apart from
 * that, on every tick of the clock.
 */
#include "game/progression/daily_missions/daily_missions_menu.h"

#include "game/core/art/color_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/text/strings.h"
#include "game/progression/daily_missions/daily_mission_tier_holder.h"
#include "game/progression/daily_missions/daily_missions_manager.h"
#include "game/shell/animations/pulse_animation.h"

namespace game {

void DailyMissionsMenu::OnCreated() {
    // The order of the children decides which row shows which slot, and there must be at least as
    // many rows as missions, since UpdateUI looks them up with a checked index.
    dailyMissionTierHolders = Self().GetComponentsInChildren<DailyMissionTierHolder>();

    Find<Button>("dailyTab").OnClick(this, [this] { Init(false); });
    Find<Button>("weeklyTab").OnClick(this, [this] { Init(true); });
    // isWeekly is read at the press, so one button serves both tabs.
    claimButton.OnClick(
        this, [this] { DailyMissionsManager::instance->ClaimFinalReward(isWeekly, claimButton); });
    Find<Button>("closeButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
    });
    ReferenceManager::instance->CityButton().OnClick(this, [this] { SetActive(false); });

    DailyMissionsManager::OnChanged.Add(this, [this] {
        // Changes can be skipped while the menu is hidden, because OnEnabled refreshes everything
        // when it is shown again.
        if (IsActive()) {
            UpdateUI();
        }
    });
    TimeManager::instance->TickEverySecond.Add(this, [this] { UpdateTimerText(); });
}

void DailyMissionsMenu::Init(bool weekly) {
    isWeekly = weekly;
    UpdateUI();
}

void DailyMissionsMenu::UpdateUI() {
    const auto& manager = *DailyMissionsManager::instance;
    const DailyMissionSet& set = manager.CurrentSet(isWeekly);
    for (std::size_t slot = 0; slot < set.missions.size(); ++slot) {
        dailyMissionTierHolders.at(slot)->Show(set.missions[slot]);
    }

    const bool claimable = set.IsBonusClaimable();
    const ColorData& colors = ColorManager::Colors();
    Self().Set("weekly", isWeekly);
    Self().Set("color", isWeekly ? colors.weeklyMissionsColor : colors.dailyMissionsColor);
    Self().Set("claimable", claimable);
    // A claimable bonus means that all five rewards are taken; once it is claimed itself, the flag
    // keeps this true until the renewal.
    Self().Set("allClaimed", claimable || set.claimedFinalReward);
    missionRewardText.Set(fmt::format("<size=70%>X<size=100%>{}", set.BonusDiamonds()));
    claimButton.SetText(set.claimedFinalReward ? Strings::ComeBackTomorrowForMore()
                        : claimable            ? Strings::Claim()
                                               : Strings::FinishAllToClaim());
    claimButton.RequireComponent<PulseAnimation>()->ChangePulsatingState(claimable);

    // Both dots are set whichever tab is open, and they count mission rewards only, not a bonus
    // that is due.
    dailyRedDot.SetActive(manager.CurrentSet(false).HasClaimableMission());
    weeklyRedDot.SetActive(manager.CurrentSet(true).HasClaimableMission());
    UpdateTimerText();
}

void DailyMissionsMenu::UpdateTimerText() const {
    // The time left is worked out from the deadline each time, so a renewal or a change of tab
    // needs no counter to be reset.
    const std::int64_t deadline = DailyMissionsManager::instance->CurrentSet(isWeekly).Deadline();
    timerText.Set(TimeManager::ConvertLongTimestampToHHMMSSString(
        deadline - TimeManager::instance->CurrentTimestamp()));
}

REGISTER_COMPONENT(DailyMissionsMenu);

}  // namespace game
