/*
 * Keeps the saved clock state and moves it on once a second. A load fills the state, OnStart
 * begins the repeating tick, and UpdateEverySecond drives the periodic saves, the listeners and
 * the three cooldowns. The setters change the state first and then save it, so gains from the tick
 * and changes from other code take the same path. The current time is not ticked: it is worked out
 * from the start timestamp and the real time passed since the load.
 */
#include "game/core/clock/time_manager.h"

#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/pve/pve_fight_manager.h"

namespace game {
namespace {

constexpr int SECONDS_BETWEEN_SAVES = 31;
constexpr int SECONDS_BETWEEN_PLAY_TIME_SAVES = 30;
constexpr int TORCHES_PER_PVE_LEVEL = 10;

// Counts one second; true, and back at 0, when that completes the period.
bool CompletesPeriod(float& timer, float period) {
    // Counts before comparing, so a period of 60 completes on the 60th call, not the 61st.
    if (++timer < period) {
        return false;
    }
    timer = 0;
    return true;
}

}  // namespace

void TimeManager::LoadData(const TimeManagerLoad& load) {
    // A new game keeps the defaults and does not register CheckTimestamps, so it gets no returning
    // player's prompts.
    if (LoadManager::instance->newGame) {
        return;
    }
    state = load;
    // The public timers are the ones that tick. The copies inside state keep their loaded values,
    // so code that needs the progress must read these fields.
    torchesPerMinuteCooldownTimer = load.torchesPerMinuteCooldownTimer;
    chargesCooldownTimer = load.chargesCooldownTimer;
    clubFightChargesCooldownTimer = load.clubFightChargesCooldownTimer;
    LoadManager::instance->OnGameLoaded.Add(this, [this] { CheckTimestamps(); });
}

void TimeManager::LoadStartTimestamp(std::int64_t timestamp) {
    // The start only moves forward: with 5000 held, 4000 changes nothing and 6000 replaces it.
    state.startTimestamp = std::max(state.startTimestamp, timestamp);
}

std::int64_t TimeManager::CurrentTimestamp() const {
    // A start of 1,000,000 and 2.5 real seconds give 1,002,500.
    return state.startTimestamp + ToInt64(SecondsSinceStart() * MILLISECONDS_IN_A_SECOND);
}

double TimeManager::SecondsSinceStart() const {
    return Time::RealNow() - LoadManager::instance->startRealTime;
}

float TimeManager::ElapsedTime() const {
    // Subtracted as 64-bit integers before the cast, because a float holds only about seven digits
    // and would blur two epoch timestamps.
    return static_cast<float>(state.startTimestamp - state.quitTimestamp);
}

double TimeManager::TorchesPerMinute() const {
    const auto& pve = *PVEFightManager::instance;
    // Level 3 with sublevel 4 gives 3 * 10 + 4 + 1 = 35. The 1 keeps the rate above zero at level
    // 0, sublevel 0.
    return static_cast<double>(pve.PveLevel()) * TORCHES_PER_PVE_LEVEL + pve.PveSublevel() + 1;
}

void TimeManager::SetUncollectedTorches(double torches) {
    state.uncollectedTorches = torches;
    RealtimeSaveManager::SaveUncollectedTorches(torches);
}

void TimeManager::CollectUncollectedTorches(const Object& caller, float rewardMultiplier) {
    AnalyticsManager::SendGoogleAnalytics("collectUncollectedTorches");
    ParticleSystemManager::instance->InstantiateParticles(ParticleEffect::Torches, caller,
                                                          ToInt(UncollectedTorches()));
    {
        // Emptied however the news of the torches ends, so that an error there does not leave the
        // pile to be paid again.
        const ScopeExit collected([this] { SetUncollectedTorches(0); });
        // The pile is still whole here, as it is emptied only at the closing brace. With 200
        // torches and a multiplier of 2, 400 are added and then 0 is saved. The particles above
        // also need the count from before the emptying.
        MoneyManager::instance->AddTorches(UncollectedTorches() * rewardMultiplier);
    }
    AudioController::PlaySound(Sound::BuyFromShop);
}

void TimeManager::SetAvailableFightCharges(int charges) {
    // Only a count above the maximum restarts the timer: 11 is cut to 10 and clears it, while
    // exactly 10 leaves it alone.
    if (charges > MAX_FIGHT_CHARGES) {
        chargesCooldownTimer = 0;
    }
    state.availableCharges = std::min(charges, MAX_FIGHT_CHARGES);
    // Raised after the new count is stored, because the full check reads it back from state.
    onChargesChanged.Raise(FightChargesAreFullAndSpendable());
    RealtimeSaveManager::SaveAvailableCharges(state.availableCharges);
}

void TimeManager::RefreshCharges() {
    // Cleared by hand, since setting exactly the maximum does not restart the timer.
    chargesCooldownTimer = 0;
    SetAvailableFightCharges(MAX_FIGHT_CHARGES);
    AudioController::PlaySound(Sound::BuyFromShop);
}

void TimeManager::SetAvailableClubFightCharges(int charges) {
    // Same rule as for fight charges, with a separate timer and a maximum of 5.
    if (charges > MAX_CLUB_FIGHT_CHARGES) {
        clubFightChargesCooldownTimer = 0;
    }
    state.availableClubFightCharges = std::min(charges, MAX_CLUB_FIGHT_CHARGES);
    OnClubFightChargesChanged.Raise(ClubFightChargesAreFullAndSpendable());
    RealtimeSaveManager::SaveAvailableClubFightCharges(state.availableClubFightCharges);
}

bool TimeManager::FightChargesAreFullAndSpendable() const {
    return PlayerProfileManager::instance->PVPUnlocked() &&
           AvailableFightCharges() == MAX_FIGHT_CHARGES;
}

bool TimeManager::ClubFightChargesAreFullAndSpendable() const {
    return PlayerProfileManager::instance->ClubAreUnlocked() &&
           AvailableClubFightCharges() == MAX_CLUB_FIGHT_CHARGES;
}

void TimeManager::SetLoginDay(int day) {
    state.loginDay = day;
    RealtimeSaveManager::SaveLoginDay(day);
}

void TimeManager::SetLoginRewardsTimestamp(std::int64_t timestamp) {
    state.loginRewardsTimestamp = timestamp;
    RealtimeSaveManager::SaveLoginRewardsTimestamp();
}

void TimeManager::SetClubJoinTimestamp(std::int64_t timestamp) {
    state.clubJoinTimestamp = timestamp;
    RealtimeSaveManager::SaveClubJoinTimestamp();
}

float TimeManager::ElapsedTimeForClubJoin() const {
    return static_cast<float>(state.startTimestamp - state.clubJoinTimestamp);
}

void TimeManager::SetTakenTheFreeSafe(bool taken) {
    takenTheFreeSafe = taken;
    OnFreeSafeStatusChanged.Raise(!taken);
}

std::string TimeManager::RankListsUpdateTimer() const {
    // Counts down to one day after the stored timestamp. Once that moment has passed the
    // difference is negative and the text stays at "00:00:00".
    const std::int64_t nextUpdate = rankListsUpdateTimerTimestamp + MILLISECONDS_IN_A_DAY;
    return ConvertLongTimestampToHHMMSSString(nextUpdate - CurrentTimestamp());
}

// The first turn falls while the loading screen holds game time still, when nothing may tick: the
// first tick that counts is then a second after the screen has gone.
void TimeManager::OnStart() {
    Repeat(0, 1, [this] {
        // A turn at scale 0 is skipped whole, so play time, the save counter and the cooldowns
        // stand still together.
        if (Time::Scale() > 0) {
            UpdateEverySecond();
        }
    });
}

void TimeManager::UpdateEverySecond() {
    // Goes by the player's total, which is loaded, so a total of 95 is next saved at 120. The
    // counter below starts from 0 with the component instead.
    if (++state.totalPlayTime % SECONDS_BETWEEN_PLAY_TIME_SAVES == 0) {
        RealtimeSaveManager::SaveTotalPlayTime(state.totalPlayTime);
    }
    if (++secondsSinceSave == SECONDS_BETWEEN_SAVES) {
        secondsSinceSave = 0;
        RealtimeSaveManager::SavePlayer();
    }
    // Listeners run before the cooldowns, so they still see the torches and charges from before
    // this second's gains.
    TickEverySecond.Raise();

    if (CompletesPeriod(torchesPerMinuteCooldownTimer, TORCH_TIME)) {
        // The rate is read when the minute completes, so the whole minute pays at the level
        // reached by then.
        SetUncollectedTorches(UncollectedTorches() + TorchesPerMinute());
    }
    // The count is tested first so that the timer does not advance while charges are full.
    // Otherwise a charge spent later could be refilled early from time counted at the maximum.
    if (AvailableFightCharges() < MAX_FIGHT_CHARGES &&
        CompletesPeriod(chargesCooldownTimer, CHARGE_TIME)) {
        SetAvailableFightCharges(AvailableFightCharges() + 1);
    }
    if (AvailableClubFightCharges() < MAX_CLUB_FIGHT_CHARGES &&
        CompletesPeriod(clubFightChargesCooldownTimer, CLUB_FIGHT_CHARGE_TIME)) {
        SetAvailableClubFightCharges(AvailableClubFightCharges() + 1);
    }
}

REGISTER_COMPONENT(TimeManager);

}  // namespace game
