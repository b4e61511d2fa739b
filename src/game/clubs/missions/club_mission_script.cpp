/*
 * Draws the card of one mission slot and opens its details on a click. It keeps no mission of its
 * own: each change in the manager makes it ask again, and a null answer turns dataLoaded off and
 * leaves the other widgets untouched.
 */
#include "game/clubs/missions/club_mission_looks.h"
#include "game/clubs/missions/club_mission_manager.h"
#include "game/clubs/missions/club_mission_popups.h"

namespace game {

// The card of one of the club's two missions.
class ClubMissionScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        ClubMissionManager::instance->OnMissionsChanged.Add(this, [this] { UpdateUI(); });
        Self<Button>().OnClick(this, [this] {
            // Asked for again at the click, since the slot may have been emptied or refilled after
            // the last drawing.
            if (const auto* mission = ClubMissionManager::instance->Mission(missionId)) {
                CreatePanel::ClubMissionInfo(*mission);
            }
        });
        // The record may have arrived before this card was created, and that change is not raised
        // again.
        UpdateUI();
    }

    void UpdateUI() const {
        const ClubMissionFirebasePart* mission = ClubMissionManager::instance->Mission(missionId);
        Self().Set("dataLoaded", mission != nullptr);
        if (!mission) {
            return;
        }
        const ClubMissionLook look = LookOf(mission->missionType);
        missionIcon.SetSprite(look.sprite);
        missionNameText.Set(look.name);
        progressSlider.SetRange(0, mission->missionGoal);
        progressSlider.SetValue(mission->missionProgress);
        progressText.Set(fmt::format("{}/{}", mission->missionProgress, mission->missionGoal));
        rewardIcon.SetSprite(LookOf(mission->missionRewardType).sprite);
    }

    // Must be 0 or 1, because Mission looks it up with a checked index that throws beyond the two
    // slots.
    const int missionId = Property<int>("missionId");

    Image missionIcon = Find<Image>("missionIcon");
    Text missionNameText = Find<Text>("missionNameText");
    Slider progressSlider = Find<Slider>("progressSlider");
    Text progressText = Find<Text>("progressText");
    Image rewardIcon = Find<Image>("rewardIcon");
};

REGISTER_COMPONENT(ClubMissionScript);

}  // namespace game
