#pragma once

#include "game/cloud/records/load_records.h"
#include "game/core/wallet/consumable_type.h"
#include "game/prelude.h"

namespace game {

// The wallet, and its counters at the top of the screen. Every change is saved at once. A negative
// amount spends, and it is for the caller to check first that the player can afford it.
class MoneyManager : public Component {
public:
    static inline Handle<MoneyManager> instance;

    using Component::Component;

    // For the load: nothing is saved or shown.
    void LoadData(const MoneyManagerLoad& load);

    double Cash() const { return wallet.cash; }
    void AddCash(double amount);
    void AddHoursOfCash(int hours);
    // Only stores and saves: no mission counts it and no text changes.
    void SetCash(double cash);
    // The balance as the player reads it, which is what prices in the city are compared with.
    std::string ShownCash() const;

    double Torches() const { return wallet.torches; }
    void AddTorches(double amount);
    void AddHoursOfTorches(int hours);

    double Diamonds() const { return wallet.diamonds; }
    void AddDiamonds(double amount);

    int ContributionPoints() const { return wallet.contributionPoints; }
    void AddContributionPoints(int amount);

    int FindAmountOfConsumables(ConsumableType type) const;
    void AddConsumable(ConsumableType type, int amount);
    // Only stores, saves and shows: no mission counts it.
    void SetConsumable(ConsumableType type, int count);

    // Cash per second of all staffed buildings.
    double Cps() const { return cps; }
    void RecalculateCPS();

    void UpdateCurrenciesUI();

    // With the number spent.
    static inline Event<int> OnDiamondsSpent;
    static inline Event<int> OnConsumablesSpent;
    // For whatever shows these amounts.
    Event<ConsumableType> OnConsumableChanged;
    Event<> OnContributionPointsChanged;

private:
    void OnDestroyed() override;

    MoneyManagerLoad wallet;
    double cps = 0;

    Text totalCashText = Find<Text>("totalCashText");
    Text totalTorchesText = Find<Text>("totalTorchesText");
    Text totalDiamondsText = Find<Text>("totalDiamondsText");
    Text cpsText = Find<Text>("cpsText");
};

}  // namespace game
