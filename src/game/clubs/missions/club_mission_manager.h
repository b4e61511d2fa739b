#pragma once

#include <array>

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"
#include "services/database/reference.h"

namespace game {

// Follows the two missions of the player's club. The member whose progress reaches a goal pays the
// whole club and sets the next mission.
class ClubMissionManager : public Component {
public:
    static constexpr int SLOT_COUNT = 2;

    static inline Handle<ClubMissionManager> instance;

    using Component::Component;

    // Dropped unless the club has a mission of that type.
    void MakeProgress(ClubMissionType type, int amount);

    // Null without a club, until the record has arrived, and between two missions.
    const ClubMissionFirebasePart* Mission(int missionId) const;

    Event<> OnMissionsChanged;

private:
    struct Slot {
        ClubMissionFirebasePart mission;
        bool dataLoaded = false;
        services::Listener listener;
        Task<> replacement;
    };

    void OnCreated() override;

    void SetupListeners();
    void HandleValueChanged(int missionId, const services::Snapshot& record);

    // `finished` pays for the mission that the slot holds.
    Task<> CreateMission(int missionId, bool finished);
    Task<std::vector<ClubMember>> WaitForMembers();
    void PayForMission(const ClubMissionFirebasePart& mission,
                       const std::vector<ClubMember>& members) const;

    std::int64_t clubId = 0;
    std::array<Slot, SLOT_COUNT> slots;
};

}  // namespace game
