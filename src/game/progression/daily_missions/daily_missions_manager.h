#pragma once

#include "game/prelude.h"
#include "game/progression/daily_missions/daily_mission_set.h"

namespace game {

// Owns the daily and the weekly set: counts what the player does, pays, and renews them. It sits on
// their button, which is made once the tutorial is over and is locked up to level 4.
class DailyMissionsManager : public Component {
public:
    static inline Handle<DailyMissionsManager> instance;

    // After any progress, claim or renewal.
    static inline Event<> OnChanged;

    using Component::Component;

    const DailyMissionSet& CurrentSet(bool isWeekly) const { return isWeekly ? weekly : daily; }

    // Each pays, with diamonds that fly from `origin`, and does nothing unless the claim is due.
    void ClaimMission(bool isWeekly, int slot, const Object& origin);
    void ClaimFinalReward(bool isWeekly, const Object& origin);

private:
    void OnCreated() override;
    void InitAll();
    void Init(bool isWeekly, const services::Snapshot& saved);
    void GetRandomMissions(bool isWeekly);
    void UpdateTimer();

    void CountGameEvents();
    void Progress(DailyMissionType type, int increment);
    void UpdateButton() const;

    DailyMissionSet& SetOf(bool isWeekly) { return isWeekly ? weekly : daily; }

    DailyMissionSet daily;
    DailyMissionSet weekly;
};

}  // namespace game
