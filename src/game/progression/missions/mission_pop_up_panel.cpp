/*
 * Fills the popup from the slot that opened it and acts on its main button. SetUpPanel has to run
 * first: it stores the slot and settles whether the button claims or leads to the task, and a
 * click follows that decision even if the mission has progressed since. CreatePanel::Mission
 * returns the existing instance or loads one, and leaves filling it to the caller.
 */
#include "game/progression/missions/mission_pop_up_panel.h"

#include "engine/scene/scenes.h"
#include "engine/text/text_tools.h"
#include "game/city/buildings/building.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/text/strings.h"
#include "game/progression/missions/mission_button.h"
#include "game/progression/missions/mission_rewards.h"
#include "game/progression/missions/take_me_there.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

MissionReward RewardOf(const MissionButton& slot) {
    return {slot.Record().missionRewardType, slot.Record().missionRewardAmount};
}

// There is room here for more than the slot says.
std::string TitleOf(const MissionButton& slot) {
    const auto building = slot.TargetBuilding();
    if (building && slot.Record().missionType == MissionType::BuyBuilding) {
        return fmt::format("{} {} {} {}", Strings::Buy(), building->ScreenName(), Strings::In(),
                           building->CityName());
    }
    // A goal that is itself a level cannot be worded as a number of levels to add, so such a
    // mission keeps the slot's own name.
    if (building && !slot.GoalIsALevel()) {
        return fmt::format("{} {} {} {} {}", Strings::Upgrade(), building->ScreenName(),
                           Strings::By(), ToText(slot.Record().missionGoal), Strings::Levels());
    }
    return slot.MissionName();
}

}  // namespace

void MissionPopUpPanel::OnCreated() {
    missionPopUpButton.OnClick(this, [this] { OnMainButton(); });
    closeButton.OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        Release();
    });
}

void MissionPopUpPanel::SetUpPanel(Handle<MissionButton> caller) {
    missionButton = caller;
    claim = caller->IsComplete();
    // A mission looked at stores no more than its goal, while the slot goes on from what it
    // counted.
    MissionFirebasePart record = caller->Record();
    if (record.missionGoal < record.missionProgress) {
        record.SetMissionProgress(record.missionGoal);
    }
    const MissionReward reward = RewardOf(*caller);

    Self().Set("claim", claim);
    Self().Set("missionIcon", caller->Icon());
    Self().Set("missionTitle", ToUpper(TitleOf(*caller)));
    // A complete mission shows a full bar without dividing.
    Self().Set("share", claim ? 1 : record.missionProgress / record.missionGoal);
    Self().Set("progressText", caller->ProgressText());
    Self().Set("rewardIcon", RewardIcon(reward.type));
    Self().Set("rewardType", reward.type);
    Self().Set("rewardText", RewardText(reward));
    missionPopUpButton.SetText(claim ? Strings::Claim() : Strings::TakeMeThere());
    SetActive(true);
}

void MissionPopUpPanel::OnMainButton() {
    AudioController::PlaySound(Sound::DefaultClick);
    // Hidden, not released, so the panel can serve the next slot and its button can still be the
    // origin of the spray below.
    SetActive(false);
    if (claim) {
        // The reward is read before MissionFinished, since a claim can lead to the slot being
        // filled with another mission.
        SprayReward(RewardOf(*missionButton), missionPopUpButton);
        missionButton->MissionFinished();
    } else {
        TakeMeThere(missionButton->Record().missionType, missionButton->TargetBuilding());
    }
}

Task<Handle<MissionPopUpPanel>> CreatePanel::Mission() {
    if (!MissionPopUpPanel::instance && !LoadingPanel()) {
        // The guard lives across the wait, so LoadingPanel() can turn away a second request made
        // before the popup exists.
        const LoadGuard guard;
        co_await Load("UI_PU_M_Mission", Scenes::Find("Canvas/SafeArea/MissionPopupHolder"));
    }
    co_return MissionPopUpPanel::instance;
}

REGISTER_COMPONENT(MissionPopUpPanel);

}  // namespace game
