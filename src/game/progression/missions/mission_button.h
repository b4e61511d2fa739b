#pragma once

#include "game/prelude.h"
#include "game/progression/missions/mission_data.h"

namespace game {

class Building;

// One of the three mission slots. It is free and hidden, then live, then complete until the player
// claims it. Every change of its record is saved at once.
class MissionButton : public Component {
public:
    static inline Event<int> OnMissionCompleted;  // With 1.

    using Component::Component;

    // Fills it with a new mission, or with a saved one and the template that it was made from.
    void ActivateMission(MissionData mission);
    void SetUpMission(MissionFirebasePart saved, const MissionData& mission);

    // A complete mission ignores it.
    void UpdateMissionProgress(double progress);

    // The claim: pays, frees the slot and has the chain go on.
    void MissionFinished();

    // Opens the mission's popup.
    Task<> OnClick();

    bool IsLive() const { return active; }
    bool IsComplete() const { return active && missionFirebasePart.IsFinished(); }
    const MissionFirebasePart& Record() const { return missionFirebasePart; }
    const std::string& MissionName() const { return missionName; }
    const std::string& Icon() const { return icon; }
    std::string ProgressText() const;

    // Empty unless the mission is about one building.
    Handle<Building> TargetBuilding() const;
    // Whether the goal is the building's level, rather than a number of levels to add.
    bool GoalIsALevel() const;

private:
    void OnCreated() override;
    void TakeOn(const MissionData& mission);
    void AddProgress(double progress);
    void MissionCompleted() const;
    void RefreshMissionDisplay() const;

    MissionFirebasePart missionFirebasePart{.missionPosition = Property<int>("missionPosition")};
    bool active = false;
    std::string missionName;
    std::string icon;
};

}  // namespace game
