#pragma once

#include "game/city/buildings/workplace.h"
#include "services/database/snapshot.h"

namespace game {

// The manager's post of one city. A manager sweeps the pools of the city's buildings into it, and
// adds his bonus when the player banks it. Its workplace id is the city's place in the county.
class CityScript : public Workplace {
public:
    static constexpr int TIMER_INTERVAL = 12;

    using Workplace::Workplace;

    void LoadData(const services::Snapshot& saved);

    void SetGoon(Handle<GoonScript> toAssign, bool loading) override;
    void RemoveGoon(bool assigning) override;
    bool IsABuilding() const override { return false; }
    std::string ScreenName() const override;
    std::string Icon() const override;

    // Once a second: counts down to 0, and sweeps on the tick after that.
    void UpdateTimer();
    void Sweep();
    float Progress() const;

    double GetCashModifier() const;
    double CashWithBonus() const { return uncollectedCash * GetCashModifier(); }
    void Bank();

    // The manager, the countdown or the cash has changed.
    Event<> onChanged;

private:
    void SetUncollectedCash(double cash);

    int timeRemaining = TIMER_INTERVAL;
    double uncollectedCash = 0;
};

}  // namespace game
