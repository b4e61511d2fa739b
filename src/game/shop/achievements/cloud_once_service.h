#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "game/core/content/safe_tier.h"

namespace game {

// Turns what the player does into the platform's achievements. Totals count from the start of the
// program: they outlast a reload, and are never saved.
class CloudOnceService {
public:
    using Unlock = std::function<void(std::string_view achievement)>;

    static CloudOnceService instanceCloudOnce;

    explicit CloudOnceService(Unlock unlock) : unlock(std::move(unlock)) {}

    void BuildingsUpgraded(int amount);
    void SafesOpen(int amount, SafeTier type);
    void UnlockPassiveIncome() const;

    // Torches and diamonds that are spent are reported too, as negative amounts.
    void CashEarned(double amount);
    void TorchesEarned(double amount);
    void DiamondsEarned(double amount) const;

    static void ShowAchievements();

private:
    Unlock unlock;
    int buildingsUpgraded = 0;
    std::array<int, 4> safesOpen{};  // From bronze to diamond.
    double cashCollectedInTotal = 0;
    double torchesCollectedInTotal = 0;
};

}  // namespace game
