/*
 * Connects the tutorial to the rest of the game: the load, the play button, missions, fights,
 * cities and levels each lead to showing the current step again, going to the next, or starting a
 * city's list. After the load, a new player sees the narrative, which comes back through
 * NarrativeDone, and others go straight to StartAfterLoad, which chooses between a city's list,
 * the starter rewards and the main list. The handlers share tutorialProgress, a mere index, so
 * they check mainListRuns or the mission level before they trust what it points at.
 */
#include "engine/platform/preferences.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/camera/camera_script.h"
#include "game/cloud/load/app_version.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/progression/missions/mission_button.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shell/account/account_popups.h"
#include "game/shell/context/prefabs_ui.h"
#include "game/tutorial/context/tutorial_context_manager.h"
#include "game/tutorial/director/tutorial_manager.h"
#include "game/tutorial/locks/tutorial_lock.h"
#include "game/tutorial/name_form/play_button.h"

namespace game {
namespace {

constexpr const char* VERSION_PREFERENCE = "tutorialVersion";
constexpr int PVE_SUBLEVEL_AFTER_FIGHT_LESSON = 5;
constexpr int SUBLEVEL_OF_TORCH_LESSON = 7;

PlayerProfileManager& Profile() {
    return *PlayerProfileManager::instance;
}

bool IsAtStartOf(int missionLevel) {
    return Profile().PlayerMissionLevel() == missionLevel && Profile().PlayerMissionSublevel() == 0;
}

// The claims after which a step of the main list may be left to sleep.
bool WakesMainStep(const MainSteps& steps, int sublevel, int progress) {
    return sublevel == 3 || sublevel == 6 || (sublevel == 4 && progress == steps.firstSafe);
}

}  // namespace

void TutorialManager::OnCreated() {
    LoadManager::WhenLoaded(this, [this] { OnGameLoaded(); });
    // Shows the same step again, not the next: DisplayCurrentTutorialStep moves on by itself once
    // the step has no substep left.
    tutorialHighlight->OnSubstepExit.Add(this, [this] { DisplayCurrentTutorialStep(); });
    // Only noted here; OnFrame acts on it, so that several changes within a frame lead to one
    // redraw.
    TutorialContextManager::onContextUpdate.Add(this, [this] { contextChanged = true; });
    PlayButton::OnPlayClicked.Add(this, [this] { OnPlayClicked(); });

    // Not left until the load, in which the mission chain may already move on to the next city.
    if (PlayerProfileManager::instance) {
        Profile().OnLevelledUp.Add(this, [this](int level) { OnLevelProgress(level); });
    }
}

Task<> TutorialManager::OnGameLoaded() {
    Profile().OnMissionProgress.Add(this, [this] { OnMissionProgress(); });
    CameraScript::instance->onCurrentActiveCityChanged.Add(this, [this] { OnCityChanged(); });
    PVEFightManager::instance->OnPveProgress.Add(this, [this] { OnPveProgress(); });

    // The missions and the side buttons are made by others who hear of the load.
    co_await NextFrame();

    // All of these must hold for the narrative: someone at sublevel 0 who already owns a building
    // has been playing, and goes on from the saved progress instead.
    if (IsAtStartOf(TutorialLevel::MAIN) && !Profile().HasDefenseTeam() &&
        BuildingManager::instance->boughtBuildingsSortedByPrice.empty()) {
        // Stored now, or quitting during the narrative would look like an update.
        Preferences::SetText(VERSION_PREFERENCE, AppVersion());
        Object::Instantiate(PrefabsUI::StartNarrative, narrativeHolder);
    } else {
        StartAfterLoad();
    }
}

void TutorialManager::NarrativeDone() {
    StartAfterLoad();
}

void TutorialManager::StartAfterLoad() {
    const bool hasDefenseTeam = Profile().HasDefenseTeam();
    const bool needsName = IsAtStartOf(TutorialLevel::NAME_FORM) && Profile().Username().empty();
    // OnLevelProgress leaves these levels out, since reaching them reloads the game, so their
    // lists are started here after the load.
    if (needsName || (IsAtStartOf(TutorialLevel::DEFENSE_TEAM) && !hasDefenseTeam) ||
        IsAtStartOf(TutorialLevel::MECHANIC)) {
        EnterCityList();
    }
    // With a defense team, neither the main list nor the starter rewards are considered; a list
    // entered above still runs.
    if (hasDefenseTeam) {
        return;
    }

    if (!Profile().TutorialFinished()) {
        StartMainList();
    } else if (Profile().PlayerMissionLevel() == TutorialLevel::NAME_FORM) {
        starterRewards.GiveRandomUncommonManager();
        // While the name is still to be given, the list entered above leads to the rewards through
        // FinishList, so there is nothing to resume.
        if (!needsName) {
            starterRewards.ResumeIfDue();
        }
        // Called by hand for a sublevel reached before this load: at sublevel 7 it starts the
        // torch lesson.
        OnMissionProgress();
    }
}

void TutorialManager::StartMainList() {
    // With the last mission claimed, the chain is already ending the tutorial.
    if (MissionManager::instance->PassedLevels()) {
        return;
    }
    if (!LoadData()) {
        CreatePanel::RestartTutorialProgress();
        return;
    }
    // Set before the first step is shown, since OnFrame, OnMissionProgress and OnPveProgress leave
    // the main list alone until then.
    mainListRuns = true;
    BuildingTutorialLock::PlaceAll();
    onTutorialProgress.Raise();

    // A won fight ends the wait for it, wherever on the ladder it was.
    MissionButton::OnMissionCompleted.Add(this, [this](int) {
        if (tutorialProgress == lists.main.fighting) {
            DisplayCurrentTutorialStep(true);
        }
        // Whether the mission is complete is part of what a step chooses its substep by, so any
        // step is shown again on the next frame, not just the one that waits for the fight.
        contextChanged = true;
    });

    // A load does not bring the shop back, so a step that takes place there has its button pressed
    // first.
    if (tutorialProgress == lists.main.inTheShop) {
        ReferenceManager::instance->ShopButton().Click();
    }
    // True wakes the step, which might otherwise sleep until a mission is claimed.
    DisplayCurrentTutorialStep(true);
}

// False when the progress was made in another version, whose steps may have been different.
bool TutorialManager::LoadData() {
    const bool sameVersion = Preferences::GetText(VERSION_PREFERENCE, "1") == AppVersion();
    // Must follow the comparison above, which would otherwise find the two versions equal every
    // time. It is stored even when they differ, so the next load in this version does not ask for
    // a restart again.
    Preferences::SetText(VERSION_PREFERENCE, AppVersion());
    // A new game has no earlier progress to resume, so a change of version does not matter to it.
    if (LoadManager::instance->newGame) {
        return true;
    }
    if (sameVersion) {
        tutorialProgress = ResumedProgress(
            lists.main, LoadManager::instance->tutorialSnapshot.Child("progress").Int(),
            PVEFightManager::instance->PveSublevel());
    }
    return sameVersion;
}

void TutorialManager::OnPlayClicked() {
    // Only the first click counts; another would skip a step.
    if (!std::exchange(playClicked, true)) {
        DisplayNextTutorialStep();
    }
}

void TutorialManager::OnMissionProgress() {
    const int sublevel = Profile().PlayerMissionSublevel();
    if (Profile().PlayerMissionLevel() == TutorialLevel::NAME_FORM &&
        sublevel == SUBLEVEL_OF_TORCH_LESSON) {
        EnterCityList();
    } else if (mainListRuns && WakesMainStep(lists.main, sublevel, tutorialProgress)) {
        DisplayCurrentTutorialStep(true);
    }
}

void TutorialManager::OnPveProgress() {
    const auto& pve = *PVEFightManager::instance;
    // Matches exactly level 0, sublevel 5, so progress in other fights does not wake the step.
    if (mainListRuns && tutorialProgress == lists.main.fighting && pve.PveLevel() == 0 &&
        pve.PveSublevel() == PVE_SUBLEVEL_AFTER_FIGHT_LESSON) {
        DisplayCurrentTutorialStep(true);
    }
}

void TutorialManager::OnCityChanged() {
    // Read before DisplayNextTutorialStep changes tutorialProgress, or the event below could name
    // the wrong direction.
    const bool swipeUp = tutorialProgress == lists.swiping.swipeUp;
    if (IsAtStartOf(TutorialLevel::SWIPING) &&
        (swipeUp || tutorialProgress == lists.swiping.swipeDown)) {
        DisplayNextTutorialStep();
        AnalyticsManager::SendGoogleAnalytics("swipeTutorialEnd",
                                              {{"swipeUp", swipeUp ? "True" : "False"}});
    }
}

// The other levels open a county, which reloads the game.
void TutorialManager::OnLevelProgress(int level) {
    using namespace TutorialLevel;
    if (level == SWIPING || level == DAILY_MISSIONS || level == CITY_MANAGERS || level == CLUBS) {
        EnterCityList();
    }
}

}  // namespace game
