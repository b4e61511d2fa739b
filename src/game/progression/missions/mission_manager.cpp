/*
 * Runs the chain on two counters in the player profile: the mission level, which is the city, and
 * the sublevel, which counts claims within it. Loading restores the saved slots, and the loaded
 * callback then fills the free ones, so the restore has to come first. Reported progress goes to
 * the matching live slots. A claim raises the sublevel and ends in CreateRandomMission, which
 * either advances the city or fills one slot. Whether a city is done is not stored but worked out
 * each time from the profile, the buildings and the slots' records.
 */
#include "game/progression/missions/mission_manager.h"

#include <algorithm>

#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/camera/camera_script.h"
#include "game/city/map/map_manager.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/mission_levels.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/progression/map_progress/map_progress_popups.h"
#include "game/progression/missions/mission_button.h"
#include "game/progression/missions/mission_choice.h"
#include "game/progression/missions/mission_rules.h"

namespace game {
namespace {

constexpr int TUTORIAL_LEVEL = 1;
constexpr int LAST_PVE_LEVEL = 1499;
constexpr int TORCHES_TO_COLLECT_IN_FIRST_CITY = 1000;
constexpr std::string_view NO_CANDIDATE = "No mission fits: the mission templates need mending";

PlayerProfileManager& Profile() {
    return *PlayerProfileManager::instance;
}

bool InFirstCity() {
    return Profile().PlayerMissionLevel() == FIRST_CITY_LEVEL;
}

// Cities count from 0 within their county, so this is the last one.
bool InStadiumCity() {
    return MapManager::CurrentCityInt() == CITIES_PER_COUNTY - 1;
}

void SendMissionAnalytics(std::string_view eventName, int missionId) {
    AnalyticsManager::SendGoogleAnalytics(eventName,
                                          {{"missionId", missionId},
                                           {"playerLevel", Profile().PlayerMissionLevel()},
                                           {"playerSubLevel", Profile().PlayerMissionSublevel()}});
}

}  // namespace

void MissionManager::OnCreated() {
    // CreateMissions counts these buttons, so they are gathered before the callback is registered.
    missionButtons = slots.GetComponentsInChildren<MissionButton>();
    LoadManager::WhenLoaded(this, [this] { CreateMissions(); });
}

void MissionManager::LoadData(const services::Snapshot& snapshot) {
    // This loop resets the flags of every template, so it has to run before the slots are
    // restored: a slot marks its own template as started further down, and that mark would be
    // lost. Regular templates take no flags from the save.
    for (MissionData& mission : catalogue.allMissions) {
        const services::Snapshot flags = snapshot.Child(mission.missionID);
        mission.startedMission = mission.tutorialMission && flags.Child("started").Bool();
        mission.finishedMission = mission.tutorialMission && flags.Child("finished").Bool();
    }
    for (const auto& slot : missionButtons) {
        const services::Snapshot saved = snapshot.Child(slot->Record().missionPosition);
        // A missing goal reads as -1, which marks a slot with nothing saved.
        if (saved.Child("missionGoal").Double(-1) < 0) {
            continue;
        }
        const auto record = FromJson<MissionFirebasePart>(saved.RawJson());
        const int reward = static_cast<int>(record.missionRewardType);
        // The id is checked before it is used as an index. A record that fails one of these checks
        // is logged and its slot is left alone, so CreateMissions can fill it later.
        if (record.missionId < 0 || record.missionId >= std::ssize(catalogue.allMissions)) {
            Log::Error("MissionId is out of range: {}", record.missionId);
        } else if (reward < 0 || reward > static_cast<int>(MissionRewardType::DiamondSafe)) {
            Log::Error("MissionRewardType is out of range: {}", reward);
        } else if (IsAboutABuilding(record.missionType) &&
                   !Building::FindByBuildingID(record.buildingID)) {
            Log::Warning("Building with ID {} not found.", record.buildingID);
        } else {
            slot->SetUpMission(record, TemplateOf(record));
            // Assigned directly, because SetStartedMission would write a tutorial template back to
            // the save it was just read from.
            catalogue.allMissions[record.missionId].startedMission = true;
        }
    }
}

void MissionManager::LoadSafeMissionCounter(const services::Snapshot& snapshot) {
    safeMissionCounter = snapshot.Int();
}

// The first city's missions are stored under the ids of the regular templates.
const MissionData& MissionManager::TemplateOf(const MissionFirebasePart& record) const {
    const auto sublevel = static_cast<std::size_t>(Profile().PlayerMissionSublevel());
    // The id has to match as well. A record that differs from the list's entry at this sublevel
    // falls back to the regular template.
    if (InFirstCity() && sublevel < catalogue.firstTenMissions.size() &&
        catalogue.firstTenMissions[sublevel].missionID == record.missionId) {
        return catalogue.firstTenMissions[sublevel];
    }
    return catalogue.allMissions[record.missionId];
}

void MissionManager::CreateMissions() {
    const auto free = std::ranges::count(missionButtons, false, &MissionButton::IsLive);
    const bool noneLive = free == std::ssize(missionButtons);
    // After the tutorial there is one request for each free slot. During it there is a single
    // request, and only if no slot is live. With three slots and one live, that makes 2 requests
    // after the tutorial and 0 during it.
    const auto wanted = Profile().TutorialFinished() ? free : (noneLive ? 1 : 0);
    const bool newGame = LoadManager::instance->newGame;
    for (int request = 0; request < wanted; ++request) {
        CreateRandomMission(newGame ? MissionType::EarnTorches : MissionType::SpendTorches);
    }
    UpdateSlider();
}

void MissionManager::MakeProgress(MissionType missionType, double value, int buildingID) {
    for (const auto& slot : missionButtons) {
        const MissionFirebasePart& record = slot->Record();
        // Each slot that matches gets the full value, so two live missions of one type both
        // advance. A mission about a building also needs the id of that building, which the
        // default NO_BUILDING does not supply.
        if (slot->IsLive() && record.missionType == missionType &&
            (!IsAboutABuilding(missionType) || record.buildingID == buildingID)) {
            slot->UpdateMissionProgress(value);
        }
    }
    // The bar counts claims, so other progress leaves it as it is. A stadium win is different,
    // because UpdateSlider also sets whether the stadium is taken.
    if (missionType == MissionType::WinStadium) {
        UpdateSlider();
    }
}

void MissionManager::ActivateMissions(bool active) {
    slots.SetActive(active && !SelectedBuildingPanelScript::instance->IsActive());
}

void MissionManager::UpdateSlider() {
    const int sublevel = Profile().PlayerMissionSublevel();
    // This compares with the last entry of the goals and not with the current city's, so a city
    // with a lower goal can be passed without the bar turning golden.
    const bool golden = sublevel >= MISSION_GOALS.back();
    progressSlider.SetRange(0, static_cast<float>(MissionGoal()));
    progressSlider.SetValue(static_cast<float>(sublevel));
    progressSlider.Set("text", fmt::format("{}/{}", sublevel, MissionGoal()));
    progressSlider.Set("golden", golden);

    if (golden && InStadiumCity() && BoughtBuildings()) {
        // The stadium is taken from the moment its mission exists until that mission is won. The
        // second test is needed because HasWinStadiumMission still holds after the win.
        Building::FindByBuildingID(Building::STADIUM_BUILDING_ID)
            ->SetStadiumTaken(HasWinStadiumMission() && !IsStadiumWon());
    }
}

void MissionManager::MissionClaimed(const MissionFirebasePart& claimed) {
    MissionData& mission = catalogue.allMissions[claimed.missionId];
    // A tutorial template keeps its started mark, which is how GetNextTutorialMission passes over
    // it. A regular one loses the mark with the claim.
    if (mission.tutorialMission) {
        mission.SetFinishedMission(true);
        SendMissionAnalytics("missionFinished", mission.missionID);
    } else {
        mission.SetStartedMission(false);
    }

    // The tutorial's missions were wiped with the rest of it, and are counted here.
    auto& profile = Profile();
    // This has to be read before the sublevel goes up below. The first claim in the first city
    // adds 1 plus TUTORIAL_MISSION_GOAL to the total, and other claims add 1.
    const bool isFirstClaim = InFirstCity() && profile.PlayerMissionSublevel() == 0;
    profile.SetMissionTotalCount(profile.MissionTotalCount() + 1 +
                                 (isFirstClaim ? TUTORIAL_MISSION_GOAL : 0));
    // The sublevel stops at the goal. With a goal of 12, a claim at 11 makes it 12, and further
    // claims leave it there while a building or the stadium is still outstanding.
    if (!PassedLevels()) {
        profile.SetPlayerMissionSublevel(profile.PlayerMissionSublevel() + 1);
    }
    // This comes last because it decides by the sublevel just written.
    CreateRandomMission(claimed.missionType);
}

int MissionManager::MissionGoal() const {
    return Profile().TutorialFinished() ? MISSION_GOALS.at(MapManager::CurrentCityInt())
                                        : TUTORIAL_MISSION_GOAL;
}

bool MissionManager::PassedLevels() const {
    return Profile().PlayerMissionSublevel() >= MissionGoal();
}

bool MissionManager::BoughtBuildings() const {
    return BuildingManager::instance->AllBuildingsInCityBought(MapManager::CurrentCityInt());
}

bool MissionManager::HasWinStadiumMission() const {
    return static_cast<bool>(GetWinStadiumMissionButton());
}

// A slot keeps its record after the claim, so this also finds the mission just claimed.
Handle<MissionButton> MissionManager::GetWinStadiumMissionButton() const {
    for (const auto& slot : missionButtons) {
        if (slot->Record().missionType == MissionType::WinStadium) {
            return slot;
        }
    }
    return {};
}

// Without a stadium mission the answer is no. That holds the player in the stadium city until the
// mission has been dealt, which ChooseMission asks for through `stadiumIsDue`, and then finished.
bool MissionManager::IsStadiumWon() const {
    const auto slot = GetWinStadiumMissionButton();
    return slot && slot->Record().IsFinished();
}

void MissionManager::CreateRandomMission(MissionType missionFinished) {
    // Once the player is leaving, further requests do nothing, so CreateMissions' loop or another
    // claim cannot advance the level a second time.
    if (leavingCounty) {
        return;
    }
    if (PassedLevels() && BoughtBuildings() && (!InStadiumCity() || IsStadiumWon())) {
        Advance(missionFinished);
    } else {
        FillSlot(missionFinished);
    }
    // Advance may have set the flag just now. For an ordinary county the profile is then already
    // at sublevel 0 of the next one, and the bar would show that before the reload.
    if (!leavingCounty) {
        UpdateSlider();
    }
}

void MissionManager::Advance(MissionType missionFinished) {
    auto& profile = Profile();
    if (profile.PlayerMissionLevel() == TUTORIAL_LEVEL) {
        // The bar is drawn here because the caller skips it once `leavingCounty` is set. The
        // tutorial ends without raising the level or resetting the sublevel in this method.
        UpdateSlider();
        leavingCounty = true;
        CreatePanel::NewCountyTutorialFinished();
        return;
    }

    profile.SetPlayerMissionLevel(profile.PlayerMissionLevel() + 1);
    SetSafeMissionCounter(0);
    BuildingManager::instance->UnlockCityManagers();
    OnNewCityUnlocked.Raise(1);
    AnalyticsManager::SendGoogleAnalytics(
        "playerMissionLevelIncreased",
        {{"currentPlayerMissionLevel", profile.PlayerMissionLevel()}});
    // Reset before EnterCity fills the slots, since missions are chosen by the sublevel.
    profile.SetPlayerMissionSublevel(0);

    // Tested after the level went up, so city 0 means that this step crossed into another county.
    if (MapManager::CurrentCityInt() == 0) {
        LeaveCounty();
    } else {
        EnterCity(missionFinished);
    }
}

void MissionManager::EnterCity(MissionType missionFinished) {
    const bool tutorialFinished = Profile().TutorialFinished();
    BuildingManager::instance->LoadCity(Profile().LogicalPlayerMissionLevel() - 1);
    // Missions still live from the last city stay in their slots. The requests left over find no
    // free slot and return without effect.
    for (int slot = 0; slot < (tutorialFinished ? std::ssize(missionButtons) : 1); ++slot) {
        FillSlot(missionFinished);
    }
    CameraScript::instance->MoveToNewlyUnlockedCity();
    if (tutorialFinished) {
        CreatePanel::NextCity();
    } else {
        CreatePanel::NewTutorialCity();
    }
}

void MissionManager::LeaveCounty() {
    leavingCounty = true;
    // This too is read after the level was raised: county 0 means that the counties have started
    // over, in the next country.
    if (MapManager::CurrentCountyInt() == 0) {
        CreatePanel::NextCountry();
    } else {
        CreatePanel::NextCounty();
    }
}

void MissionManager::FillSlot(MissionType missionFinished) {
    const auto slot = std::ranges::find(missionButtons, false, &MissionButton::IsLive);
    // In the first city only the front slot is used. While it is live, the search stops at a later
    // slot and the request is dropped.
    if (slot == missionButtons.end() || (InFirstCity() && slot != missionButtons.begin())) {
        return;
    }
    const bool inTutorial = !Profile().TutorialFinished() && tutorialMissions;
    // This is a copy, so a building filled in for this one mission does not change the catalogue.
    // With `tutorialMissions` off, the tutorial uses the other two branches.
    const MissionData mission = inTutorial      ? GetNextTutorialMission()
                                : InFirstCity() ? GetFirstCityMission()
                                                : ChooseMission(missionFinished);
    // Marked through the id on the shared template. A first-city mission borrows the id of a
    // regular one, so that one counts as started until the claim.
    catalogue.allMissions[mission.missionID].SetStartedMission(true);
    if (mission.tutorialMission) {
        SendMissionAnalytics("missionStarted", mission.missionID);
    }
    if (InFirstCity() && mission.missionType == MissionType::EarnTorches) {
        auto& clock = *TimeManager::instance;
        // The torches are added to those already waiting: with 200 uncollected the player now has
        // 1200 to collect. This happens again for each such mission.
        clock.SetUncollectedTorches(clock.UncollectedTorches() + TORCHES_TO_COLLECT_IN_FIRST_CITY);
    }
    (*slot)->ActivateMission(mission);
}

MissionData MissionManager::GetNextTutorialMission() const {
    const auto& all = catalogue.allMissions;
    const auto next = std::ranges::find_if(all, [](const MissionData& mission) {
        return mission.tutorialMission && !mission.startedMission;
    });
    // Once every tutorial mission has been started, the first is handed out again. The catalogue
    // must therefore hold at least one tutorial template.
    return next != all.end() ? *next : *std::ranges::find_if(all, &MissionData::tutorialMission);
}

// Past the end of the list, all that can still keep the player here is an unbought building.
MissionData MissionManager::GetFirstCityMission() const {
    const auto sublevel = static_cast<std::size_t>(Profile().PlayerMissionSublevel());
    if (sublevel < catalogue.firstTenMissions.size()) {
        return catalogue.firstTenMissions[sublevel];
    }
    // The constant works as an index because a template's id is its position in the list.
    MissionData purchase = catalogue.allMissions[MissionData::BUY_BUILDING];
    purchase.buildingId =
        BuildingManager::instance->CurrentlyCheapestNotBoughtBuilding()->workplaceId;
    return purchase;
}

MissionData MissionManager::ChooseMission(MissionType missionFinished) {
    MissionSituation situation{
        .missionLevel = Profile().PlayerMissionLevel(),
        .sublevel = Profile().PlayerMissionSublevel(),
        .stadiumIsDue = PassedLevels() && BoughtBuildings() && !HasWinStadiumMission(),
        .pveAvailable = PVEFightManager::instance->PveLevel() < LAST_PVE_LEVEL,
        .pvpAvailable = Profile().PVPUnlocked(),
        .safeMissionCounter = safeMissionCounter,
    };
    for (const auto& building : BuildingManager::instance->boughtBuildingsSortedByPrice) {
        situation.boughtBuildings.insert(building->workplaceId);
    }

    const auto [mission, exhausted] =
        GetRandomMissionType(catalogue, situation, missionFinished, Random::Shared());
    // A mission comes back even when none fitted, so the slot is still filled. The started marks
    // are logged to show which templates were in use.
    if (exhausted) {
        for (const MissionData& each : catalogue.allMissions) {
            Log::Warning("{} - started: {}", each.missionName, each.startedMission);
        }
        Log::Error("{}", NO_CANDIDATE);
        ExceptionManager::SendOrangeError(NO_CANDIDATE, ExceptionManager::PlayerAndBuild());
    }
    // Counted when the mission is handed out, not when it is claimed.
    if (mission.missionType == MissionType::Safe) {
        SetSafeMissionCounter(safeMissionCounter + 1);
    }
    return mission;
}

// Changes made during play go through here, which keeps the field and the save in step. Loading
// sets the field directly.
void MissionManager::SetSafeMissionCounter(int counter) {
    safeMissionCounter = counter;
    RealtimeSaveManager::SaveSafeMissionCounter(counter);
}

REGISTER_COMPONENT(MissionManager);

}  // namespace game
