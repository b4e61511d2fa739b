/*
 * Runs both sets from unlock to payout. Setup waits until the player's level allows it, then
 * restores or draws each set, subscribes to the game's events and starts the timer that renews
 * sets past their deadline. An event goes through Progress, which advances the matching missions,
 * saves them and raises OnChanged; claims are checked, marked, saved and paid in the same manner.
 * OnChanged is what keeps this button, the menu and the indicators current, so a change to a set
 * has to be followed by it.
 */
#include "game/progression/daily_missions/daily_missions_manager.h"

#include "game/city/buildings/building.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/goons/teams/team_manager.h"
#include "game/progression/login_rewards/login_rewards.h"
#include "game/progression/missions/mission_button.h"
#include "game/progression/missions/mission_done_overlay.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shell/account/open_url_script.h"
#include "game/shop/daily/daily_ads_manager.h"
#include "game/shop/daily/daily_safes_manager.h"

namespace game {
namespace {

// Gathers the facts that steer a draw. A club is asked for only while clubs are unlocked, the
// player is in none, and the join timestamp is still 0.
DailyMissionPlayer CurrentPlayer() {
    const auto& profile = *PlayerProfileManager::instance;
    return {
        .missionLevel = profile.PlayerMissionLevel(),
        .hasAttackTeam = profile.HasAttackTeam(),
        .openedChatInvite = LoadManager::HadJoinDiscordDailyMission(),
        .shouldJoinAClub = profile.ClubAreUnlocked() && !profile.IsInClub() &&
                           TimeManager::instance->ClubJoinTimestamp() == 0,
        .mechanicUnlocked = profile.MechanicUnlocked(),
    };
}

void SendAnalytics(std::string_view eventName, std::string_view type, const DailyMission& mission) {
    AnalyticsManager::SendGoogleAnalytics(
        eventName, {{"missionType", type}, {"missionId", mission.missionTier}});
}

void Celebrate(const DailyMission& mission) {
    MissionDoneOverlay::Chime();
    SendAnalytics("dailyMissionFinished", DailyMissionHelper::NameOf(mission.missionType), mission);
    MissionDoneOverlay::Create("UI_PU_I_DailyWeeklyMissionDoneOverlay", mission.MissionText(),
                               mission.Icon())
        .Set("weekly", mission.isWeekly);
}

void Pay(int diamonds, const Object& origin, Sound sound) {
    MoneyManager::instance->AddDiamonds(diamonds);
    ParticleSystemManager::instance->InstantiateParticles(ParticleEffect::Diamonds, origin,
                                                          diamonds);
    AudioController::PlaySound(sound);
}

}  // namespace

void DailyMissionsManager::OnCreated() {
    OnChanged.Add(this, [this] { UpdateButton(); });
    PlayerProfileManager::instance->OnLevelledUp.Add(this, [this] { InitAll(); });
    // Needed for a locked player, for whom InitAll returns before it raises OnChanged.
    UpdateButton();
    InitAll();
}

void DailyMissionsManager::InitAll() {
    if (!PlayerProfileManager::instance->DailyMissionsUnlocked()) {
        return;
    }
    // InitAll runs on each level-up until the unlock, and from here on no more. Staying subscribed
    // would load the old snapshots over the current sets and count each game event twice.
    PlayerProfileManager::instance->OnLevelledUp.Remove(this);
    Init(true, LoadManager::instance->weeklyMissionsSnapshot);
    Init(false, LoadManager::instance->dailyMissionsSnapshot);
    // Comes after both sets are in place, so that the first event finds missions to advance.
    CountGameEvents();
    // Starts only after the unlock: an undrawn set has timestamp 0, so its deadline is long past
    // and the timer would draw missions for a locked player.
    Repeat(1, 1, [this] { UpdateTimer(); });
    OnChanged.Raise();
}

void DailyMissionsManager::Init(bool isWeekly, const services::Snapshot& saved) {
    const std::int64_t now = TimeManager::instance->CurrentTimestamp();
    // A restored set is used as it is; only a fresh draw is saved and reported as started.
    if (const auto restored = DailyMissionSet::Restore(isWeekly, saved, now)) {
        SetOf(isWeekly) = *restored;
    } else {
        GetRandomMissions(isWeekly);
    }
}

void DailyMissionsManager::GetRandomMissions(bool isWeekly) {
    DailyMissionSet& set = SetOf(isWeekly);
    set = DailyMissionSet::Draw(isWeekly, CurrentPlayer(),
                                TimeManager::instance->CurrentTimestamp(), Random::Shared());
    for (const DailyMission& mission : set.missions) {
        SendAnalytics("dailyMissionStarted",
                      DailyMissionHelper::GetTextFromDailyMissionType(mission.missionType, true),
                      mission);
    }
    RealtimeSaveManager::SaveNewDailyMissions(isWeekly, set.ToJson());
    RealtimeSaveManager::SaveDailyMissionTimestamp(isWeekly);
    // ToJson leaves the bonus flag out, so it is cleared by a call of its own. Otherwise the claim
    // of the previous set could carry over to this one at the next load.
    RealtimeSaveManager::SaveDailyMissionFinalRewardClaimed(isWeekly, false);
}

void DailyMissionsManager::UpdateTimer() {
    for (const bool isWeekly : {false, true}) {
        // Each set is checked against its own deadline, so a daily renewal leaves the weekly
        // progress alone.
        if (TimeManager::instance->CurrentTimestamp() >= SetOf(isWeekly).Deadline()) {
            GetRandomMissions(isWeekly);
            OnChanged.Raise();
        }
    }
}

void DailyMissionsManager::CountGameEvents() {
    const auto count = [this](DailyMissionType type, Event<int>& event) {
        // The handler keeps its own copies of the pointer and the type, as it outlives both the
        // lambda around it and this method.
        event.Add(this, [this, type](int increment) { Progress(type, increment); });
    };
    using enum DailyMissionType;
    count(MakeAnAttackTeam, TeamManager::OnAttackTeamCreated);
    count(JoinClub, PlayerProfileManager::OnClubJoined);
    count(SpendConsumables, MoneyManager::OnConsumablesSpent);
    count(SellCards, Mechanic::OnCardsSold);
    count(MeldCards, Mechanic::OnCardsMelded);
    count(LevelUpAnyBuilding, Building::OnLevelledUp);
    count(LevelUpAnyGoon, GoonScript::OnLevelledUp);
    count(LevelUpAnyItem, ItemScript::OnLevelledUp);
    count(SpendDiamonds, MoneyManager::OnDiamondsSpent);
    count(WinFightsPveOrPvp, FightManager::OnAnyFightWon);
    count(ProgressToNextCity, MissionManager::OnNewCityUnlocked);
    count(FinishMissions, MissionButton::OnMissionCompleted);
    // This event and the next belong to instances, so both shop managers have to exist by the time
    // the missions are set up.
    count(WatchFreeSafeAds, DailySafesManager::instance->OnAdWatched);
    count(WatchFreeDiamondsAds, DailyAdsManager::instance->OnAdWatched);
    count(CollectDailyLoginReward, LoginRewards::OnDailyLoginClaimedInt);
    count(JoinOurDiscord, OpenUrlScript::OnOpenDiscord);
}

void DailyMissionsManager::Progress(DailyMissionType type, int increment) {
    for (const bool isWeekly : {true, false}) {
        // One event can advance a weekly and a daily mission of the same type together, each by
        // the full increment.
        for (DailyMission& mission : SetOf(isWeekly).missions) {
            // An increment of zero or less is dropped, so progress never falls and nothing is
            // saved or redrawn for it.
            if (mission.missionType != type || mission.Finished() || increment <= 0) {
                continue;
            }
            // Adds no more than what is left: at 18 of 20, an increment of 5 adds 2. Taking the
            // difference first also keeps a huge increment from overflowing the sum.
            mission.missionProgress +=
                std::min(increment, mission.missionGoal - mission.missionProgress);
            RealtimeSaveManager::SaveDailyMissionProgress(isWeekly, mission.missionTier - 1,
                                                          mission.missionProgress);
            // The loop holds a reference into the set, so a listener must not redraw or replace
            // the set from here.
            OnChanged.Raise();
            // Finished missions were skipped above, so this is true just once for a mission, on
            // the step that reaches the goal.
            if (mission.Finished()) {
                Celebrate(mission);
            }
        }
    }
}

void DailyMissionsManager::ClaimMission(bool isWeekly, int slot, const Object& origin) {
    // An index outside the set throws, and so does any index while the set is still empty.
    DailyMission& mission = SetOf(isWeekly).missions.at(slot);
    if (!mission.IsClaimable()) {
        return;
    }
    // Marked before the payment, so a second call for the same mission stops at the check above.
    mission.rewardClaimed = true;
    RealtimeSaveManager::SaveDailyMissionRewardClaimed(isWeekly, slot);
    SendAnalytics("dailyMissionClaimed", DailyMissionHelper::NameOf(mission.missionType), mission);
    Pay(mission.Diamonds(), origin, Sound::NewMission);
    OnChanged.Raise();
}

void DailyMissionsManager::ClaimFinalReward(bool isWeekly, const Object& origin) {
    DailyMissionSet& set = SetOf(isWeekly);
    // The bonus needs all five rewards claimed, not merely all five missions finished.
    if (!set.IsBonusClaimable()) {
        return;
    }
    set.claimedFinalReward = true;
    RealtimeSaveManager::SaveDailyMissionFinalRewardClaimed(isWeekly, true);
    Pay(set.BonusDiamonds(), origin, Sound::CreateOrJoinClub);
    OnChanged.Raise();
}

void DailyMissionsManager::UpdateButton() const {
    const SpriteManager& art = SpriteManager::Get();
    // Looking at the daily set is enough to tell whether the feature is locked, because InitAll
    // fills both sets before it raises OnChanged.
    const bool locked = daily.missions.empty();
    // The picture goes by finished sets, whether or not their rewards were taken, while
    // allDoneIndicator below waits for both bonuses to be claimed.
    const std::string& image = daily.AllFinished()
                                   ? (weekly.AllFinished() ? art.allDone : art.allDailyDone)
                                   : (weekly.AllFinished() ? art.allWeeklyDone : art.noneDone);
    Self().Set("icon", locked ? art.noDailyMissions : image);
    Self<Button>().SetInteractable(!locked);

    const int claimsDue = daily.ClaimsDue() + weekly.ClaimsDue();
    Find("redDot").Set("text", std::to_string(claimsDue));
    Find("redDot").SetActive(claimsDue > 0);
    Find("allDoneIndicator").SetActive(daily.claimedFinalReward && weekly.claimedFinalReward);
}

REGISTER_COMPONENT(DailyMissionsManager);

}  // namespace game
