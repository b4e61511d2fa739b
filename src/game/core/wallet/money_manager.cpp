/*
 * Holds the balances and passes changes on: the wallet first, then the save, then missions,
 * listeners and counters as the currency needs. The Add methods take signed amounts and do the
 * whole round, while SetCash and SetConsumable do less and serve as their storing step.
 * RecalculateCPS keeps the income rate that AddHoursOfCash multiplies, so it must have run before
 * hours of cash are paid.
 */
#include "game/core/wallet/money_manager.h"

#include "game/city/buildings/building_manager.h"
#include "game/cloud/gateway/player_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shop/achievements/cloud_once_service.h"

namespace game {
namespace {

constexpr int SECONDS_IN_AN_HOUR = 3600;
constexpr int MINUTES_IN_AN_HOUR = 60;
constexpr double PASSIVE_INCOME_CPS = 1666.66667;  // 100,000 a minute.

// By ConsumableType.
constexpr std::array<std::string_view, CONSUMABLE_TYPE_COUNT> ANALYTICS_NAMES = {
    "RechargeBatteries", "BailoutCharges", "BuildingCharges", "Cash2Hours",
    "Cash4Hours",        "Cash8Hours",     "Torches2Hours",   "Torches4Hours",
    "Torches8Hours",     "PVETakeback",    "Goonabolic",
};

}  // namespace

void MoneyManager::LoadData(const MoneyManagerLoad& load) {
    if (!LoadManager::instance->newGame) {
        wallet = load;
    }
}

// A spend is stored, but the achievements and the Cash mission hear of earnings only. Zero skips
// the save yet still refreshes the counters and tells the buildings.
void MoneyManager::AddCash(double amount) {
    if (amount != 0) {
        SetCash(Round(wallet.cash + amount, 2));
    }
    if (amount > 0) {
        CloudOnceService::instanceCloudOnce.CashEarned(amount);
        MissionManager::instance->MakeProgress(MissionType::Cash, amount);
    }
    UpdateCurrenciesUI();
    BuildingManager::instance->OnCashChanged();
}

std::string MoneyManager::ShownCash() const {
    return KMBHelper::Create(wallet.cash, true);
}

void MoneyManager::AddHoursOfCash(int hours) {
    // At 5 a second, 2 hours give 5 * 2 * 3600 = 36,000. The rate is 0 until RecalculateCPS has
    // run.
    AddCash(cps * hours * SECONDS_IN_AN_HOUR);
}

void MoneyManager::SetCash(double cash) {
    wallet.cash = cash;
    RealtimeSaveManager::SaveCash(cash);
}

void MoneyManager::AddTorches(double amount) {
    wallet.torches += amount;
    RealtimeSaveManager::SaveTorches(wallet.torches);
    UpdateCurrenciesUI();
    CloudOnceService::instanceCloudOnce.TorchesEarned(amount);
    // Spending 5 torches arrives as -5 and counts as 5 towards SpendTorches.
    MissionManager::instance->MakeProgress(
        amount < 0 ? MissionType::SpendTorches : MissionType::EarnTorches, std::abs(amount));
    MissionManager::instance->ActivateMissions(true);
}

void MoneyManager::AddHoursOfTorches(int hours) {
    AddTorches(TimeManager::instance->TorchesPerMinute() * hours * MINUTES_IN_AN_HOUR);
}

void MoneyManager::AddDiamonds(double amount) {
    // Stored before the news goes out, so that a listener that pays diamonds is not overwritten.
    wallet.diamonds += amount;
    RealtimeSaveManager::SaveDiamonds(wallet.diamonds);
    if (amount < 0) {
        // Listeners get a positive number: an amount of -30 is raised as 30.
        OnDiamondsSpent.Raise(ToInt(-amount));
    }
    UpdateCurrenciesUI();
    CloudOnceService::instanceCloudOnce.DiamondsEarned(amount);
}

void MoneyManager::AddContributionPoints(int amount) {
    wallet.contributionPoints += amount;
    RealtimeSaveManager::SaveContributionPoints(wallet.contributionPoints);
    OnContributionPointsChanged.Raise();
}

int MoneyManager::FindAmountOfConsumables(ConsumableType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the stored ones counts as none instead of reading outside the list.
    return index < wallet.consumables.size() ? wallet.consumables[index] : 0;
}

void MoneyManager::AddConsumable(ConsumableType type, int amount) {
    const auto index = static_cast<std::size_t>(type);
    // Must come before the name is looked up: at() in SetConsumable throws for a type outside the
    // wallet, while ANALYTICS_NAMES[index] checks nothing.
    SetConsumable(type, FindAmountOfConsumables(type) + amount);
    AnalyticsManager::SendGoogleAnalytics(
        "receivedConsumable",
        {{"consumableName", ANALYTICS_NAMES[index]}, {"consumableAmount", amount}});
    if (amount < 0) {
        OnConsumablesSpent.Raise(-amount);
    }
}

void MoneyManager::SetConsumable(ConsumableType type, int count) {
    // Puts the new count in place and compares the old one with it, so an unchanged count is not
    // saved again. The event below is raised either way.
    if (std::exchange(wallet.consumables.at(static_cast<std::size_t>(type)), count) != count) {
        RealtimeSaveManager::SaveConsumable(type, count);
    }
    OnConsumableChanged.Raise(type);
}

void MoneyManager::RecalculateCPS() {
    cps = BuildingManager::instance->CashPerSecond();
    // Asks for the unlock at every recalculation from the threshold up, not just when it is first
    // crossed.
    if (cps >= PASSIVE_INCOME_CPS) {
        CloudOnceService::instanceCloudOnce.UnlockPassiveIncome();
    }
    cpsText.Set(KMBHelper::Create(cps, true) + "/s");
}

void MoneyManager::UpdateCurrenciesUI() {
    totalCashText.Set(ShownCash());
    totalTorchesText.Set(KMBHelper::Create(wallet.torches, true));
    totalDiamondsText.Set(KMBHelper::Create(wallet.diamonds, true));
}

// These two events are static and outlive the component, so their listeners would otherwise carry
// over to the next wallet. The other two are members and go with it.
void MoneyManager::OnDestroyed() {
    OnDiamondsSpent.Clear();
    OnConsumablesSpent.Clear();
}

REGISTER_COMPONENT(MoneyManager);

}  // namespace game
