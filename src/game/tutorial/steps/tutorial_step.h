#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "game/tutorial/context/tutorial_context.h"

namespace game {

// What a substep may look at to tell whether it is done.
struct TutorialSituation {
    TutorialContext context = TutorialContext::City;
    std::optional<int> goonLevel;  // Of the goon that the goon screen shows.
    int missionSublevel = 0;
    bool missionComplete = false;  // The first slot waits to be claimed.
};

enum class StoryPopupPosition { Up, Center, Down };

// One thing that the player must read or tap. docs/tutorial.md explains how to write one.
struct TutorialSubstep {
    enum class Kind { Story, ColliderClick, RectTransform, UpgradeGoon, UndesiredContext };

    static TutorialSubstep Read(const engine::DataNode& node);

    bool Done(const TutorialSituation& now) const;

    Kind kind = Kind::Story;
    std::string storyText;
    StoryPopupPosition storyPopupPosition = StoryPopupPosition::Center;
    bool shouldEnableClickBlock = true;

    // What it points at: an object by its path, or a building or its collect bubble.
    std::string target;
    std::optional<int> targetChild;
    int buildingId = 0;
    bool collectsCash = false;
    bool shouldDisableButton = false;
    // Where the finger's hand stands, as "Right" or "BelowLeft"; empty: below a target in the upper
    // half of the screen, above one in the lower.
    std::string fingerSide;

    std::vector<TutorialContext> desiredContexts;
    TutorialContext undesiredContext = TutorialContext::City;
    std::optional<int> doneIfGoonLevelOverThis;
    int targetGoonLevel = 0;
    bool doneIfMissionComplete = false;
    bool repeats = false;  // A tap alone does not finish it.

    bool done = false;
};

// The substeps between two saves of the progress.
struct TutorialStep {
    static TutorialStep Read(const engine::DataNode& node);

    // Null once the step is over.
    TutorialSubstep* NextSubstep(const TutorialSituation& now);
    void Init();

    bool autoplay = true;        // Without it the step sleeps until the game wakes it.
    std::optional<int> mission;  // The step is over once the mission of this sublevel is claimed.
    std::vector<TutorialSubstep> substeps;
};

using TutorialSteps = std::vector<TutorialStep>;

}  // namespace game
