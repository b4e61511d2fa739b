#include "game/tutorial/steps/tutorial_lists.h"

namespace game {
namespace {

// Each step states its own index, because the code and the locks refer to steps by number.
TutorialSteps ReadSteps(const engine::DataNode& list) {
    TutorialSteps steps;
    for (const engine::DataNode& step : list.Items()) {
        step.Require(step["step"].Int() == std::ssize(steps), "is numbered out of order");
        steps.push_back(TutorialStep::Read(step));
    }
    return steps;
}

}  // namespace

TutorialLists TutorialLists::Load() {
    const auto cities = engine::DataNode::Load("data/tutorial/city_steps.json");
    const auto read = [&cities](std::string_view name) { return ReadSteps(cities[name]); };
    return {
        .tutorialSteps = ReadSteps(engine::DataNode::Load("data/tutorial/main_steps.json")),
        .firstCityTutorialSteps = read("firstCity"),
        .firstCity2TutorialSteps = read("firstCity2"),
        .laterCities = {read("secondCity"), read("thirdCity"), read("fourthCity"),
                        read("fifthCity"), read("sixthCity"), read("seventhCity")},
    };
}

TutorialSteps& TutorialLists::ActiveAt(int missionLevel, int missionSublevel) {
    if (missionLevel == TutorialLevel::NAME_FORM) {
        return missionSublevel == 0 ? firstCityTutorialSteps : firstCity2TutorialSteps;
    }
    const int city = missionLevel - TutorialLevel::SWIPING;
    return city >= 0 && city < std::ssize(laterCities) ? laterCities[city] : tutorialSteps;
}

int ResumedProgress(int savedProgress, int pveSublevel) {
    using namespace MainStep;
    switch (savedProgress) {
        case FIGHTING:
            return AFTER_THE_FIGHT;
        case TORCHES_WON:
            return pveSublevel == 0 ? AFTER_THE_FIGHT : TRAINING;
        case LAST_CLAIM:
            return LAST_MISSION;
        default:
            return std::max(savedProgress, 0);
    }
}

}  // namespace game
