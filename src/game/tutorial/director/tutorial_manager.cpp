/*
 * Plays the tutorial step by step. The player's mission level and sublevel choose the active list,
 * and tutorialProgress is the index in it. DisplayCurrentTutorialStep asks that step for the
 * substep that fits the present situation and highlights it; when there is none, it goes on
 * through DisplayNextTutorialStep, which saves the progress and calls it again. One call can
 * therefore pass several steps, until one has something to show, one is asleep, or the list ends
 * and FinishList gives its reward.
 */
#include "game/tutorial/director/tutorial_manager.h"

#include "game/city/league/preliminary_league_reward_view.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/goons/screens/goon_screen_script.h"
#include "game/progression/missions/mission_button.h"
#include "game/progression/missions/mission_manager.h"
#include "game/tutorial/context/tutorial_context_manager.h"

namespace game {
namespace {

constexpr float PRELIMINARY_LEAGUE_PRIZE_RATING = 20;

TutorialSituation CurrentSituation() {
    // A goon's screen that has not been made yet shows no goon.
    const GoonScreenScript* screen = GoonScreenScript::instance.Get();
    const Handle<GoonScript> goon = screen ? screen->Goon() : nullptr;
    return {
        .context = TutorialContextManager::instance->Context(),
        .goonLevel = goon ? std::optional(goon->Level()) : std::nullopt,
        .missionSublevel = PlayerProfileManager::instance->PlayerMissionSublevel(),
        .missionComplete = MissionManager::instance->MissionButtons()[0]->IsComplete(),
    };
}

}  // namespace

void TutorialManager::SetTutorialProgress(int progress) {
    tutorialProgress = progress;
    // Raised after the assignment, so that listeners find the new progress.
    onTutorialProgress.Raise();
    RealtimeSaveManager::SaveTutorialProgress(progress);
}

// One tap may close a screen and open another; only where it ends up counts.
void TutorialManager::OnFrame() {
    // The flag is cleared first, even when no step may be shown, so an old change does not cause a
    // redraw later.
    if (std::exchange(contextChanged, false) && mainListRuns &&
        !PlayerProfileManager::instance->TutorialFinished()) {
        DisplayCurrentTutorialStep();
    }
}

void TutorialManager::DisplayCurrentTutorialStep(bool onMissionProgress) {
    const auto& profile = *PlayerProfileManager::instance;
    TutorialSteps& steps =
        lists.ActiveAt(profile.PlayerMissionLevel(), profile.PlayerMissionSublevel());

    // The same index means another step in another list, so the list is compared as well.
    const bool asksName = &steps == &lists.firstCityTutorialSteps &&
                          (tutorialProgress == lists.nameForm.asksName ||
                           tutorialProgress == lists.nameForm.waitsForName);
    if (!asksName) {
        // Empties the member while releasing the form, so that the check below makes a new one if
        // the name is asked for again.
        std::exchange(usernamePopup, {}).Release();
    } else if (!usernamePopup) {
        usernamePopup = Object::Instantiate("NameForm", narrativeHolder);
    }

    // One past the last index ends the list: of 4 steps, 0 to 3 are shown and 4 finishes.
    if (tutorialProgress >= std::ssize(steps)) {
        FinishList();
        return;
    }
    TutorialStep& step = steps[tutorialProgress];
    // Once woken, a step stays awake: later calls that pass false do not put it back to sleep.
    step.autoplay |= onMissionProgress;
    if (!step.autoplay) {
        tutorialHighlight->TurnOff();
    } else if (TutorialSubstep* const substep = step.NextSubstep(CurrentSituation())) {
        tutorialHighlight->SetActiveElement(*substep, EnemySpeaks());
        TeachSwipe();
    } else {
        step.Init();
        DisplayNextTutorialStep();
    }
}

void TutorialManager::DisplayNextTutorialStep() {
    SetTutorialProgress(tutorialProgress + 1);
    DisplayCurrentTutorialStep();
}

// A city's list always starts from the top, so its start is not worth saving.
void TutorialManager::EnterCityList() {
    tutorialProgress = 0;
    DisplayCurrentTutorialStep();
}

void TutorialManager::FinishList() {
    tutorialHighlight->TurnOff();
    auto& profile = *PlayerProfileManager::instance;
    if (profile.PlayerMissionLevel() == TutorialLevel::NAME_FORM) {
        starterRewards.GivePromoCodeRewards();
    } else if (profile.PlayerMissionLevel() == TutorialLevel::MECHANIC &&
               profile.PlayerMMR() >= PRELIMINARY_LEAGUE_PRIZE_RATING) {
        PreliminaryLeagueRewardView::Create();
    }
}

void TutorialManager::TeachSwipe() {
    const bool swipeUp = tutorialProgress == lists.swiping.swipeUp;
    // The level is checked too, because steps of other lists can have the same index.
    if (PlayerProfileManager::instance->PlayerMissionLevel() == TutorialLevel::SWIPING &&
        (swipeUp || tutorialProgress == lists.swiping.swipeDown)) {
        tutorialHighlight->AnimateSwipingHand(swipeUp);
        AnalyticsManager::SendGoogleAnalytics("swipeTutorialStart",
                                              {{"swipeUp", swipeUp ? "True" : "False"}});
    }
}

REGISTER_COMPONENT(TutorialManager);

}  // namespace game
