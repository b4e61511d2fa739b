/*
 * Keeps running totals of what the player does and unlocks achievements when an amount or a total
 * reaches a threshold. Each report adds to its total first and is then compared, so the report
 * that crosses a line is the one that unlocks. Names for buildings and safes are built from the
 * band reached, and so the band values are part of the achievement names. Unlocking goes through a
 * callback given to the constructor; the shared instance passes it on to the platform service.
 */
#include "game/shop/achievements/cloud_once_service.h"

#include <fmt/core.h>

#include <span>

#include "engine/base/enum_names.h"
#include "services/services.h"

namespace game {
namespace {

// Both lists must stay in ascending order, as BandOf keeps the last band that fits.
constexpr int BUILDING_BANDS[] = {50, 100, 500, 1000, 2000, 5000};
constexpr int SAFE_BANDS[] = {10, 50, 100, 500, 1000};
// The safes that have achievements of their own, as the achievements spell them.
constexpr std::string_view AchievementNameOf(SafeTier tier) {
    // An empty name marks a tier without achievements, and SafesOpen ignores such tiers.
    switch (tier) {
        case SafeTier::Bronze:
            return "Bronze";
        case SafeTier::Silver:
            return "Silver";
        case SafeTier::Gold:
            return "Gold";
        case SafeTier::Diamond:
            return "Diamond";
        case SafeTier::LesserItem:
        case SafeTier::GreaterItem:
        case SafeTier::Consumable:
        case SafeTier::GreaterConsumable:
        case SafeTier::LesserConsumable:
        case SafeTier::LesserGoon:
        case SafeTier::GreaterGoon:
            return {};
    }
    return {};
}
constexpr int SAFES_AT_ONCE = 10;

constexpr double MILLION = 1'000'000;
constexpr double TORCHES_IN_ONE_GO = 1000;
constexpr double TORCHES_IN_TOTAL = 10'000;
constexpr double DIAMONDS_IN_ONE_GO = 100;

// The highest band that a total has reached, or 0.
int BandOf(int total, std::span<const int> bands) {
    // With the building bands, a total of 120 passes 50 and 100 but not 500, which gives 100; a
    // total of 49 gives 0.
    int reached = 0;
    for (const int band : bands) {
        reached = total >= band ? band : reached;
    }
    return reached;
}

}  // namespace

// The service is looked up when something unlocks, not while this static object is constructed.
// The name can be a view of a temporary string, so a callback must not keep it after it returns.
CloudOnceService CloudOnceService::instanceCloudOnce([](std::string_view achievement) {
    services::Achievements().Unlock(achievement);
});

void CloudOnceService::BuildingsUpgraded(int amount) {
    buildingsUpgraded += amount;
    const int band = BandOf(buildingsUpgraded, BUILDING_BANDS);
    if (band > 0) {
        // Further upgrades within a band ask for the same achievement again: totals of 100 and 101
        // both unlock "BuildingsUpgraded100LevelsTotal".
        unlock(fmt::format("BuildingsUpgraded{}LevelsTotal", band));
    }
    // The first band is narrow enough for one purchase to jump it.
    if (band == BUILDING_BANDS[1]) {
        unlock("BuildingsUpgraded50LevelsTotal");
    }
}

void CloudOnceService::SafesOpen(int amount, SafeTier type) {
    // Tiers index safesOpen by their enum value, so giving another tier a name also means giving
    // the array another slot.
    static_assert(engine::CountOfNamed<SafeTier, AchievementNameOf>() ==
                  std::tuple_size_v<decltype(safesOpen)>);
    const std::string_view name = AchievementNameOf(type);
    const auto tier = static_cast<std::size_t>(type);
    if (name.empty() || tier >= safesOpen.size()) {
        return;
    }
    safesOpen[tier] += amount;
    // This looks at the single report, not the total: ten safes opened one by one do not count.
    if (amount == SAFES_AT_ONCE) {
        unlock(fmt::format("UseButtonOpen10x{}Safes", name));
    }
    if (const int band = BandOf(safesOpen[tier], SAFE_BANDS); band > 0) {
        unlock(fmt::format("Open{}{}SafesInTotal", band, name));
    }
}

void CloudOnceService::UnlockPassiveIncome() const {
    unlock("PassiveIncome");
}

void CloudOnceService::CashEarned(double amount) {
    if (amount >= MILLION) {
        unlock("Paycheck");
    }
    cashCollectedInTotal += amount;
    if (cashCollectedInTotal >= MILLION) {
        unlock("MillionaireDream");
    }
}

void CloudOnceService::TorchesEarned(double amount) {
    if (amount >= TORCHES_IN_ONE_GO) {
        unlock("Gain1000TorchesInOneGo");
    } else if (amount <= -TORCHES_IN_ONE_GO) {
        unlock("Spend1000TorchesInOneGo");
    }
    torchesCollectedInTotal += amount;
    if (torchesCollectedInTotal > TORCHES_IN_TOTAL) {
        unlock("Spend10kTorchesInTotal");
    }
}

void CloudOnceService::DiamondsEarned(double amount) const {
    // The sign tells gain from spending: 100 unlocks the first, -100 the second, and 99 or -99
    // neither.
    if (amount >= DIAMONDS_IN_ONE_GO) {
        unlock("DiamondsGained100");
    } else if (amount <= -DIAMONDS_IN_ONE_GO) {
        unlock("ShineBrightLikeDiamond");
    }
}

void CloudOnceService::ShowAchievements() {
    services::Achievements().ShowOverview();
}

}  // namespace game
