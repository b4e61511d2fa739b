/*
 * Turns one absence into credits and an optional bonus. Records of reopened buildings come in
 * first; one calculation then advances the charge and torch timers, fills the buildings'
 * uncollected cash and saves, after which a popup may offer extra cash. The absence and its
 * earnings stay in namespace variables, where the popup's choices read them later. Reset therefore
 * has to run before the records arrive, and the records before the calculation.
 */
#include "game/cloud/offline/offline_cash_generation_manager.h"

#include "engine/base/fresh_start.h"
#include "engine/base/scope_exit.h"
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/cloud/gateway/account.h"
#include "game/cloud/offline/offline_rules.h"
#include "game/core/clock/time_manager.h"
#include "game/core/content/content.h"
#include "game/core/loading/loading_screen_script.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/shell/offline/offline_cash_generation_panel_script.h"
#include "game/shell/popups/shortage_popups.h"

namespace game::OfflineCashGenerationManager {
namespace {

// Seconds of activity by workplace id.
std::map<int, int> buildingsThatActivatedWhileOffline;

// Drops the panel handle as well, which Reset leaves alone.
const engine::FreshStart freshStart([] {
    buildingsThatActivatedWhileOffline.clear();
    offlineEarnings = 0;
    elapsedTime = 0;
    panelScript = nullptr;
});

// Takes the whole absence, without the time limit that applies to cash. Each leftover goes back
// into its timer, so part of a charge or minute is not lost.
void CreditClock(TimeManager& clock, float timeAway) {
    const auto fights =
        OfflineRules::Refill({clock.AvailableFightCharges(), clock.chargesCooldownTimer},
                             TimeManager::MAX_FIGHT_CHARGES, TimeManager::CHARGE_TIME, timeAway);
    clock.chargesCooldownTimer = fights.timer;
    clock.SetAvailableFightCharges(fights.count);

    const auto clubFights = OfflineRules::Refill(
        {clock.AvailableClubFightCharges(), clock.clubFightChargesCooldownTimer},
        TimeManager::MAX_CLUB_FIGHT_CHARGES, TimeManager::CLUB_FIGHT_CHARGE_TIME, timeAway);
    clock.clubFightChargesCooldownTimer = clubFights.timer;
    clock.SetAvailableClubFightCharges(clubFights.count);

    const auto minutes = OfflineRules::CountMinutes(clock.torchesPerMinuteCooldownTimer, timeAway);
    clock.torchesPerMinuteCooldownTimer = minutes.timer;
    clock.SetUncollectedTorches(clock.UncollectedTorches() +
                                minutes.whole * clock.TorchesPerMinute());
}

// Nothing means that no shutdown was recorded, so the building earns for the whole absence; a
// recorded 0 means that it earns nothing.
std::optional<int> TimeOfActivity(const Building& building) {
    const auto record = buildingsThatActivatedWhileOffline.find(building.workplaceId);
    if (record == buildingsThatActivatedWhileOffline.end()) {
        return std::nullopt;
    }
    return record->second;
}

// Without a goon a building only finishes the cycle that it was in.
void CreditBuilding(Building& building) {
    // This path leaves offlineEarnings alone, so the popup never multiplies what such a building
    // makes.
    if (!building.assignedGoon) {
        building.AdvanceTimer(elapsedTime + (building.UncollectedCash() <= 0 ? 1.0f : 0.0f));
        return;
    }
    const double earnings =
        OfflineRules::Earnings(building.TotalCashPerClick(), building.buildingData.cooldown,
                               elapsedTime, TimeOfActivity(building));
    // A running total over the buildings, which is why it must be zero when the calculation
    // starts.
    offlineEarnings += earnings;
    building.SetUncollectedCash(building.UncollectedCash() + earnings);
}

// Until the panel exists the handle stays null, and both paying choices do nothing.
Task<> OfferMore() {
    panelScript = co_await CreatePanel::OfflineCashGeneration();
}

// Forgetting the popup keeps a second choice in the same frame from paying too; it is forgotten
// however the news of the cash ends.
void PayExtra(int times) {
    // Declared before the payment but run after it, so the save includes the added cash. The
    // caller must have checked that the popup is there.
    const ScopeExit paid([] {
        std::exchange(panelScript, nullptr)->Release();
        RealtimeSaveManager::SavePlayer();
    });
    // The buildings already hold the earnings once. With 500 earned, 1 adds 500 for 1000 in all,
    // and 2 adds 1000 for 1500.
    MoneyManager::instance->AddCash(times * offlineEarnings);
}

}  // namespace

void Reset() {
    offlineEarnings = 0;
    elapsedTime = 0;
    buildingsThatActivatedWhileOffline.clear();
}

void AddBuildingThatActivatedWhileOffline(BuildingThatActivatedWhileOffline record) {
    // A second record for the same workplace replaces the first.
    buildingsThatActivatedWhileOffline[record.workplaceId] = record.timeOfActivity;
}

void CalculateOfflineCashGeneration() {
    TimeManager& clock = *TimeManager::instance;
    const User& player = PlayerProfileManager::instance->ThisUser();
    // A quit time of zero means there is no absence to measure, so nothing is credited.
    if (clock.QuitTimestamp() != 0 &&
        OfflineRules::ProgressesOffline(player.missionLevel, player.missionSublevel)) {
        const auto millisecondsAway =
            static_cast<float>(clock.StartTimestamp() - clock.QuitTimestamp());
        // A quit time later than the start counts as no time away, so no timer runs backwards.
        const float timeAway = std::max(millisecondsAway / 1000, 0.0f);
        elapsedTime = std::min(timeAway, OfflineRules::TIME_LIMIT);
        // After ten hours the clock is credited with 36000 seconds, the buildings with 28800.
        CreditClock(clock, timeAway);
        {
            // In the same frame as the credits, so that no crash can have the absence paid twice;
            // and however the news of a building ends, as the torches are stored already. Each
            // building is credited whatever another's news does, as none is credited again.
            const ScopeExit saved(RealtimeSaveManager::SavePlayer);
            std::vector<std::function<void()>> credits;
            if (BuildingManager::instance) {
                for (const Handle<Building>& building : BuildingManager::instance->buildings) {
                    if (building->IsBought()) {
                        // Captures a reference to the list's own element, so the list must not
                        // change until the credits have run.
                        credits.emplace_back([&building] { CreditBuilding(*building); });
                    }
                }
            }
            GiveEach(credits);
        }

        // The save above has already happened, so leaving the popup unanswered costs only the
        // extra.
        if (elapsedTime >= OfflineRules::SHORTEST_ABSENCE_FOR_POPUP && offlineEarnings > 0) {
            OfferMore();
        }
    }
    // Outside the condition, so the loading bar gets its step even when nothing was credited.
    LoadingScreenScript::instance->AddLoadingProgress(1);
}

void WatchAnAdFor2X() {
    if (panelScript) {
        PayExtra(1);
    }
}

void SpendDiamondsFor3X() {
    if (!panelScript) {
        return;
    }
    MoneyManager& wallet = *MoneyManager::instance;
    // Checked before anything is spent; the popup stays open, so the player can choose again.
    if (wallet.Diamonds() < DIAMONDS_PRICE) {
        CreatePanel::NoDiamonds();
        return;
    }
    // Has to come before the payout, which clears the panel handle that the button is reached
    // through.
    ParticleSystemManager::instance->InstantiateParticles(
        ParticleEffect::Cash, panelScript->confirmButton, CASH_PARTICLES);
    // Paid out however the news of the spent diamonds fares.
    const ScopeExit payOut([] { PayExtra(2); });
    // The payout runs as this scope ends, so its save holds both the spent diamonds and the cash.
    wallet.AddDiamonds(-DIAMONDS_PRICE);
}

}  // namespace game::OfflineCashGenerationManager
