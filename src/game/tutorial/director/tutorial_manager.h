#pragma once

#include "game/prelude.h"
#include "game/tutorial/highlight/tutorial_highlight.h"
#include "game/tutorial/rewards/starter_rewards.h"
#include "game/tutorial/steps/tutorial_lists.h"

namespace game {

// Leads the player through the list of steps that belongs to their mission level. It only listens
// to the game; nothing outside the tutorial calls it.
class TutorialManager : public Component {
public:
    static inline Handle<TutorialManager> instance;

    using Component::Component;

    // The index of the current step in the active list. Setting it saves it.
    int TutorialProgress() const { return tutorialProgress; }
    void SetTutorialProgress(int progress);

    bool EnemySpeaks() const { return tutorialProgress == lists.main.enemySpeaks; }

    // The opening scene is over, and the steps may begin.
    void NarrativeDone();

    // Also raised when the saved progress has been restored.
    Event<> onTutorialProgress;

private:
    void OnFrame() override;

    // With `onMissionProgress` it also wakes a step that sleeps.
    void DisplayCurrentTutorialStep(bool onMissionProgress = false);
    void DisplayNextTutorialStep();
    void EnterCityList();
    void FinishList();
    void TeachSwipe();

    // tutorial_hooks.cpp: what the game's events do to the tutorial.
    void OnCreated() override;
    Task<> OnGameLoaded();
    void StartAfterLoad();
    void StartMainList();
    bool LoadData();
    void OnPlayClicked();
    void OnMissionProgress();
    void OnPveProgress();
    void OnCityChanged();
    void OnLevelProgress(int level);

    TutorialLists lists = TutorialLists::Load();
    int tutorialProgress = 0;
    bool mainListRuns = false;
    bool contextChanged = false;
    bool playClicked = false;
    StarterRewards starterRewards;

    Handle<TutorialHighlight> tutorialHighlight =
        FindComponent<TutorialHighlight>("TutorialHighlight");
    Object narrativeHolder = Find("narrativeHolder");
    Object usernamePopup;  // Only while it is shown.
};

}  // namespace game
