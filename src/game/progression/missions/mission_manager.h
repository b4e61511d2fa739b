#pragma once

#include "game/prelude.h"
#include "game/progression/missions/mission_data.h"
#include "services/database/snapshot.h"

namespace game {

class MissionButton;

// The mission chain: keeps the three slots filled, draws the level bar, and moves the player on to
// the next city, county or country once a city is done.
class MissionManager : public Component {
public:
    static constexpr int NO_BUILDING = 9999;

    static inline Handle<MissionManager> instance;
    static inline Event<int> OnNewCityUnlocked;  // With 1.

    using Component::Component;

    // For the load, after the buildings. Either node may be absent.
    void LoadData(const services::Snapshot& snapshot);
    void LoadSafeMissionCounter(const services::Snapshot& snapshot);

    // How the rest of the game reports what the player did. Only live missions of the type count
    // it.
    void MakeProgress(MissionType missionType, double value, int buildingID = NO_BUILDING);

    // Shows or hides the slots. They stay hidden while a building is selected.
    void ActivateMissions(bool active);
    void UpdateSlider();

    // Counts a slot's claim, and asks for what comes next.
    void MissionClaimed(const MissionFirebasePart& claimed);

    // What leaving the city takes.
    int MissionGoal() const;
    bool PassedLevels() const;
    bool BoughtBuildings() const;
    bool HasWinStadiumMission() const;

    const std::vector<Handle<MissionButton>>& MissionButtons() const { return missionButtons; }

    // Developers can switch this off, to get regular missions during the tutorial.
    bool tutorialMissions = true;

private:
    void OnCreated() override;
    void CreateMissions();

    // Moves on if the city is done, and else fills one free slot.
    void CreateRandomMission(MissionType missionFinished);
    void Advance(MissionType missionFinished);
    void EnterCity(MissionType missionFinished);
    void LeaveCounty();

    void FillSlot(MissionType missionFinished);
    MissionData GetNextTutorialMission() const;
    MissionData GetFirstCityMission() const;
    MissionData ChooseMission(MissionType missionFinished);
    void SetSafeMissionCounter(int counter);

    const MissionData& TemplateOf(const MissionFirebasePart& record) const;
    Handle<MissionButton> GetWinStadiumMissionButton() const;
    bool IsStadiumWon() const;

    MissionCatalogue catalogue = MissionCatalogue::Load();
    int safeMissionCounter = 0;  // Safe missions handed out in this city.
    bool leavingCounty = false;  // Only the reload is left.

    std::vector<Handle<MissionButton>> missionButtons;
    Object slots = Find("missionSlots");
    Slider progressSlider = Find<Slider>("missionLevelSlider");
};

}  // namespace game
