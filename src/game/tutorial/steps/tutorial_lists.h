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

// The places in the lists that the code knows of. The data has to keep them where they are.
namespace MainStep {
inline constexpr int FIRST_SAFE = 8;
inline constexpr int ENEMY_SPEAKS = 11;
inline constexpr int IN_THE_SHOP = 13;
inline constexpr int FIGHTING = 15;
inline constexpr int AFTER_THE_FIGHT = 16;
inline constexpr int TORCHES_WON = 17;
inline constexpr int TRAINING = 18;
inline constexpr int LAST_MISSION = 20;
inline constexpr int LAST_CLAIM = 21;
}  // namespace MainStep

namespace CityStep {
inline constexpr int ASKS_NAME = 1;
inline constexpr int WAITS_FOR_NAME = 2;
inline constexpr int SWIPE_UP = 1;
inline constexpr int SWIPE_DOWN = 3;
}  // namespace CityStep

// Every list of steps, from assets/data/tutorial/.
struct TutorialLists {
    static TutorialLists Load();

    TutorialSteps& ActiveAt(int missionLevel, int missionSublevel);

    TutorialSteps tutorialSteps;
    TutorialSteps firstCityTutorialSteps;
    TutorialSteps firstCity2TutorialSteps;
    std::vector<TutorialSteps> laterCities;  // From the second to the seventh.
};

// Where the main list goes on after a restart: a fight or an open popup cannot be resumed.
int ResumedProgress(int savedProgress, int pveSublevel);

}  // namespace game
