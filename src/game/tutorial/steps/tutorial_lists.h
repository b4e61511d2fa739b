#pragma once

#include "game/tutorial/steps/tutorial_step.h"

namespace game {

// The mission levels whose cities introduce something.
namespace TutorialLevel {
inline constexpr int MAIN = 1;
inline constexpr int NAME_FORM = 3;
inline constexpr int SWIPING = 4;
inline constexpr int DAILY_MISSIONS = 5;
inline constexpr int DEFENSE_TEAM = 6;
inline constexpr int CITY_MANAGERS = 7;
inline constexpr int CLUBS = 8;
inline constexpr int MECHANIC = 9;
}  // namespace TutorialLevel

// The steps that the code knows of, found by the names that the data gives them, so that a step
// put in between moves them without a change here. The saved progress is still the index in the
// list, so such a step changes what a saved number means: keep the numbers where they are.
struct MainSteps {
    int firstSafe = 0;
    int enemySpeaks = 0;
    int inTheShop = 0;
    int fighting = 0;
    int afterTheFight = 0;
    int torchesWon = 0;
    int training = 0;
    int lastMission = 0;
    int lastClaim = 0;
};

// Of the first city's list.
struct NameFormSteps {
    int asksName = 0;
    int waitsForName = 0;
};

// Of the second city's list.
struct SwipingSteps {
    int swipeUp = 0;
    int swipeDown = 0;
};

// Every list of steps, from assets/data/tutorial/.
struct TutorialLists {
    static TutorialLists Load();
    // `cityLists` holds a list for each city by its name (`firstCity`, ...).
    static TutorialLists Read(const engine::DataNode& mainList, const engine::DataNode& cityLists);

    TutorialSteps& ActiveAt(int missionLevel, int missionSublevel);

    TutorialSteps tutorialSteps;
    TutorialSteps firstCityTutorialSteps;
    TutorialSteps firstCity2TutorialSteps;
    std::vector<TutorialSteps> laterCities;  // From the second to the seventh.

    MainSteps main;
    NameFormSteps nameForm;
    SwipingSteps swiping;
};

// Where the main list goes on after a restart: a fight or an open popup cannot be resumed.
int ResumedProgress(const MainSteps& steps, int savedProgress, int pveSublevel);

}  // namespace game
