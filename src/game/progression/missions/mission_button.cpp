/*
 * Runs a mission slot from its filling to its claim. ActivateMission writes a new record and
 * SetUpMission takes over a saved one; both then go through TakeOn, which makes the slot live, and
 * AddProgress, which stores the progress and redraws. Later progress comes through
 * UpdateMissionProgress, which announces the completion once, at the step that reaches the goal.
 * MissionFinished frees the slot, pays, and then hands a copy of the record to MissionManager.
 */
#include "game/progression/missions/mission_button.h"

#include <algorithm>

#include "engine/base/scope_exit.h"
#include "engine/text/text_tools.h"
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/buildings/cost_and_productivity_calc.h"
#include "game/city/visuals/building_visual.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/mission_levels.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/progression/missions/mission_done_overlay.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/missions/mission_pop_up_panel.h"
#include "game/progression/missions/mission_rewards.h"
#include "game/shell/context/context_manager.h"

namespace game {
namespace {

constexpr double CLAIMED_GOAL = -1;

int MissionLevel() {
    return PlayerProfileManager::instance->PlayerMissionLevel();
}

MissionEconomy CurrentEconomy() {
    MissionEconomy economy{
        .missionLevel = MissionLevel(),
        .logicalLevel = PlayerProfileManager::instance->LogicalPlayerMissionLevel(),
        .torchesPerMinute = TimeManager::instance->TorchesPerMinute(),
    };
    // A building that earns 600 a click with a cooldown of 3 adds 200.
    for (const auto& building : BuildingManager::instance->boughtBuildingsSortedByPrice) {
        economy.cashPerSecond += building->TotalCashPerClick() / building->buildingData.cooldown;
    }
    return economy;
}

// The lowest in level, sparing the dearest unless it is the only one.
const Building& BuildingToUpgrade() {
    const auto& bought = BuildingManager::instance->boughtBuildingsSortedByPrice;
    // With levels 30, 10, 10 and 5 the second building is chosen: the last entry is left out, and
    // of equals the first wins. With one building the range is empty and min_element returns its
    // end, which is that building. At least one must be bought, as end() - 1 needs an element.
    return **std::ranges::min_element(bought.begin(), bought.end() - 1, {}, &Building::Level);
}

// Gives the mission its building and its reward, and returns its goal.
double Generate(MissionData& mission) {
    if (mission.missionType == MissionType::BuildingUpgrade) {
        const Building& target = BuildingToUpgrade();
        mission.buildingId = target.workplaceId;
        // The floor of 1 keeps a calculation that yields none from asking for zero levels.
        mission.missionGoal = std::max(
            1, CostAndProductivityCalc::GetMaxUpgradesWithCashPerHourXPlayerMissionLevel(target));
    }
    const MissionEconomy economy = CurrentEconomy();
    const MissionReward reward = RandomReward(mission.missionType, economy, Random::Shared());
    mission.rewardType = reward.type;
    mission.rewardAmount = reward.amount;
    return GenerateMissionGoal(mission, economy);
}

// What the player has already done towards a mission that is placed now.
double HeadStart(const MissionData& mission) {
    if (mission.missionType == MissionType::TotalBuildingLevel) {
        return BuildingManager::instance->CurrentTotalBuildingLevel();
    }
    if (mission.missionType != MissionType::PVE || !mission.tutorialMission) {
        return 0;
    }
    // A beginner who has run ahead on the ladder may have no fight left that they can win.
    return PVEFightManager::instance->PveLevel() > 0 ? mission.missionGoal : 0;
}

}  // namespace

void MissionButton::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
}

void MissionButton::ActivateMission(MissionData mission) {
    // Generate comes first because it fills in the building and the reward that are copied into
    // the record below. It works on this function's own copy, so the caller's mission keeps its
    // values.
    const double goal = mission.HasFixedGoalAndReward() ? mission.missionGoal : Generate(mission);
    auto& record = missionFirebasePart;
    record.SetMissionId(mission.missionID);
    record.SetMissionType(mission.missionType);
    record.SetBuildingID(mission.buildingId);
    record.SetMissionRewardType(mission.rewardType);
    record.SetMissionRewardAmount(mission.rewardAmount);
    record.SetMissionGoal(goal);
    // Must precede AddProgress, which adds to the stored value; else the slot's last mission would
    // lend its progress to this one.
    record.SetMissionProgress(0);

    AudioController::PlaySound(Sound::NewMission);
    TakeOn(mission);
    Self().Call("arrive");
    AddProgress(HeadStart(mission));
    if (IsComplete()) {
        MissionCompleted();
    }
}

void MissionButton::SetUpMission(MissionFirebasePart saved, const MissionData& mission) {
    // The slot keeps its own position, whatever the saved record says, since its claim is saved
    // under it.
    saved.missionPosition = missionFirebasePart.missionPosition;
    missionFirebasePart = saved;
    TakeOn(mission);
    // Adding zero still does work: it takes a level goal's progress afresh from the building and
    // draws the slot. A mission that was already complete is not announced again here.
    AddProgress(0);
}

void MissionButton::TakeOn(const MissionData& mission) {
    // Looked up through the record, which must therefore be filled before this call.
    const auto building = TargetBuilding();
    missionName = building ? ReplaceAll(mission.missionName, "BUILDINGNAME", building->ScreenName())
                           : mission.missionName;
    icon = mission.missionIcon;
    active = true;

    // These are the missions that the way out of a city leads through.
    const MissionType type = mission.missionType;
    Self().Set("milestone", type == MissionType::BuyBuilding || type == MissionType::WinStadium ||
                                MissionLevel() <= FIRST_CITY_LEVEL);
    Self().Set("icon", icon);
    SetActive(true);
}

void MissionButton::UpdateMissionProgress(double progress) {
    if (!active || IsComplete()) {
        return;
    }
    AddProgress(progress);
    if (IsComplete()) {
        MissionCompleted();
    }
}

void MissionButton::AddProgress(double progress) {
    auto& record = missionFirebasePart;
    // A level goal ignores the increment: with the building at level 20 the progress is 20,
    // whatever was passed in, and the building must be there to ask. For other goals, 3 and an
    // increment of 2 make 5.
    const double reached =
        GoalIsALevel() ? TargetBuilding()->Level() : record.missionProgress + progress;
    record.SetMissionProgress(reached);
    RefreshMissionDisplay();
}

void MissionButton::MissionCompleted() const {
    MissionDoneOverlay::Chime();
    OnMissionCompleted.Raise(1);

    // Cash comes in while the slots are in view, where the slot turning green is news enough.
    if (missionFirebasePart.missionType != MissionType::Cash ||
        ContextManager::IsInContext({"ShopMenu"}) ||
        BuildingManager::instance->getSelectedBuilding()) {
        MissionDoneOverlay::Create("UI_PU_I_MissionDoneOverlay", missionName, icon);
    }
}

void MissionButton::MissionFinished() {
    if (!IsComplete()) {
        return;
    }
    // A copy, because the chain that goes on from MissionClaimed may refill this slot and
    // overwrite its record.
    const MissionFirebasePart claimed = missionFirebasePart;
    // From here IsComplete is false, so a second claim returns at the check above and pays
    // nothing.
    active = false;
    SetActive(false);
    RealtimeSaveManager::SaveMissionGoal(claimed.missionPosition, CLAIMED_GOAL);
    // Counted however the news of the reward ends, so that an error there loses neither the
    // sublevel nor the mission count.
    const ScopeExit counted([claimed] { MissionManager::instance->MissionClaimed(claimed); });
    AddReward({claimed.missionRewardType, claimed.missionRewardAmount});
}

Task<> MissionButton::OnClick() {
    // The mission may be claimed while the panel loads, hence the look at active after the wait.
    if (const auto panel = co_await CreatePanel::Mission(); panel && active) {
        panel->SetUpPanel(this);
    }
}

// Progress is kept as it came, also past the goal; a mission done shows its goal reached.
std::string MissionButton::ProgressText() const {
    const auto& record = missionFirebasePart;
    const double shown = record.IsFinished() ? record.missionGoal : record.missionProgress;
    return fmt::format("{}/{}", KMBHelper::Create(shown, true),
                       KMBHelper::Create(record.missionGoal, true));
}

Handle<Building> MissionButton::TargetBuilding() const {
    return IsAboutABuilding(missionFirebasePart.missionType)
               ? Building::FindByBuildingID(missionFirebasePart.buildingID)
               : nullptr;
}

bool MissionButton::GoalIsALevel() const {
    const auto& record = missionFirebasePart;
    // Authored missions name the level to reach, while generated upgrades count levels added. For
    // a building at level 20, an authored goal of 25 starts at 20 of 25 and a generated goal of 5
    // starts at 0 of 5.
    const bool isAuthored =
        record.missionId > MissionData::BUY_BUILDING || MissionLevel() == FIRST_CITY_LEVEL;
    return record.missionType == MissionType::BuyBuilding ||
           (record.missionType == MissionType::BuildingUpgrade && isAuthored);
}

void MissionButton::RefreshMissionDisplay() const {
    const auto& record = missionFirebasePart;
    const bool complete = IsComplete();
    Self().Set("complete", complete);
    Self().Set("title", complete ? std::string(Strings::ClaimReward()) : missionName);
    // Progress may pass the goal, so a complete mission is set to exactly 1; 30 of 120 gives 0.25.
    Self().Set("share", complete ? 1 : record.missionProgress / record.missionGoal);
    Self().Set("progressText", ProgressText());
    if (const auto building = TargetBuilding()) {
        building->visual->ActivateBuildingGlowEffect(!complete);
    }
}

REGISTER_COMPONENT(MissionButton);

}  // namespace game
