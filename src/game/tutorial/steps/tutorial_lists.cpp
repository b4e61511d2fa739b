/*
 * Loads the tutorial's step lists, finds the steps that the code refers to by name, and picks the
 * list for a mission level. Reading checks that each step's stated number equals its position, so
 * a position found by name is also the number that the progress is saved under. ResumedProgress
 * then maps a saved number to a step that can be started from.
 */
#include "game/tutorial/steps/tutorial_lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

namespace game {
namespace {

using engine::DataNode;

// Each step states its own index, which is what the saved progress and the locks hold. A name is
// given to the steps that the code looks for, and to no two steps of one list.
TutorialSteps ReadSteps(const DataNode& list) {
    TutorialSteps steps;
    std::map<std::string, int> named;
    for (const DataNode& step : list.Items()) {
        const int index = static_cast<int>(steps.size());
        step.Require(step["step"].Int() == index, "is numbered out of order");
        if (step.Has("name")) {
            // Leaves an earlier entry in place, so the message can tell which step had the name
            // first.
            const auto [first, fresh] = named.try_emplace(step["name"].Text(), index);
            if (!fresh) {
                step["name"].Fail(fmt::format("is the name of step {} too", first->second));
            }
        }
        steps.push_back(TutorialStep::Read(step));
    }
    return steps;
}

// The index of the step called `name`.
int Find(const DataNode& list, std::string_view name) {
    const std::vector<DataNode> steps = list.Items();
    const auto found = std::ranges::find_if(
        steps, [name](const DataNode& step) { return step.Text("name", "") == name; });
    if (found == steps.end()) {
        list.Fail(fmt::format("no step is named \"{}\"", name));
    }
    return static_cast<int>(found - steps.begin());
}

MainSteps FindMainSteps(const DataNode& list) {
    return {
        .firstSafe = Find(list, "firstSafe"),
        .enemySpeaks = Find(list, "enemySpeaks"),
        .inTheShop = Find(list, "inTheShop"),
        .fighting = Find(list, "fighting"),
        .afterTheFight = Find(list, "afterTheFight"),
        .torchesWon = Find(list, "torchesWon"),
        .training = Find(list, "training"),
        .lastMission = Find(list, "lastMission"),
        .lastClaim = Find(list, "lastClaim"),
    };
}

}  // namespace

TutorialLists TutorialLists::Load() {
    return Read(DataNode::Load("data/tutorial/main_steps.json"),
                DataNode::Load("data/tutorial/city_steps.json"));
}

// The main list goes through ReadSteps before FindMainSteps, as braced initializers run in order,
// so its numbering is checked before positions are taken from it.
TutorialLists TutorialLists::Read(const DataNode& mainList, const DataNode& cityLists) {
    const auto read = [&cityLists](std::string_view name) { return ReadSteps(cityLists[name]); };
    return {
        .tutorialSteps = ReadSteps(mainList),
        .firstCityTutorialSteps = read("firstCity"),
        .firstCity2TutorialSteps = read("firstCity2"),
        .laterCities = {read("secondCity"), read("thirdCity"), read("fourthCity"),
                        read("fifthCity"), read("sixthCity"), read("seventhCity")},
        .main = FindMainSteps(mainList),
        .nameForm = {.asksName = Find(cityLists["firstCity"], "asksName"),
                     .waitsForName = Find(cityLists["firstCity"], "waitsForName")},
        .swiping = {.swipeUp = Find(cityLists["secondCity"], "swipeUp"),
                    .swipeDown = Find(cityLists["secondCity"], "swipeDown")},
    };
}

// Returns a reference into these lists, so marks set on the substeps stay until they are reset.
TutorialSteps& TutorialLists::ActiveAt(int missionLevel, int missionSublevel) {
    if (missionLevel == TutorialLevel::NAME_FORM) {
        return missionSublevel == 0 ? firstCityTutorialSteps : firstCity2TutorialSteps;
    }
    // Level 4 gives city 0 and level 9 gives city 5. Levels outside that range, such as 1 or 10,
    // fall back to the main list.
    const int city = missionLevel - TutorialLevel::SWIPING;
    return city >= 0 && city < std::ssize(laterCities) ? laterCities[city] : tutorialSteps;
}

// Steps back to just after the fight or to the last mission where the saved step relied on
// something that a restart closed.
int ResumedProgress(const MainSteps& steps, int savedProgress, int pveSublevel) {
    if (savedProgress == steps.fighting) {
        return steps.afterTheFight;
    }
    if (savedProgress == steps.torchesWon) {
        // A sublevel above 0 shows that the mission was already claimed, so the step after the
        // fight is not repeated.
        return pveSublevel == 0 ? steps.afterTheFight : steps.training;
    }
    if (savedProgress == steps.lastClaim) {
        return steps.lastMission;
    }
    // A negative number starts the list from its first step.
    return std::max(savedProgress, 0);
}

}  // namespace game
