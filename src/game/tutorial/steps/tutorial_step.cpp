/*
 * Turns the tutorial data into steps and substeps, and decides from the current situation which
 * substep comes next. Reading derives the kind of a substep from the keys it has, and refuses
 * combinations that could not be shown. NextSubstep asks each substep in order whether it is done.
 * The answer depends on the situation as well as on the done mark, so an earlier substep can come
 * up again.
 */
#include "game/tutorial/steps/tutorial_step.h"

#include <algorithm>

namespace game {
namespace {

using engine::DataNode;
using Kind = TutorialSubstep::Kind;

constexpr auto POSITION_NAMES = std::to_array<std::string_view>({"Up", "Center", "Down"});
constexpr auto FINGER_SIDES = std::to_array<std::string_view>(
    {"Below", "Above", "Left", "Right", "BelowLeft", "BelowRight", "AboveLeft", "AboveRight"});

std::optional<int> OptionalInt(const DataNode& node, std::string_view key) {
    return node.Has(key) ? std::optional(node[key].Int()) : std::nullopt;
}

TutorialContext ReadContext(const DataNode& node) {
    return node.OneOf<TutorialContext>(TUTORIAL_CONTEXT_NAMES);
}

// The order decides when several keys are present: a substep with both "leave" and "tap" is an
// UndesiredContext, and its tap is only the target.
Kind KindOf(const DataNode& node) {
    if (node.Has("building") || node.Has("collect")) {
        return Kind::ColliderClick;
    }
    if (node.Has("leave")) {
        return Kind::UndesiredContext;
    }
    if (node.Has("targetGoonLevel")) {
        return Kind::UpgradeGoon;
    }
    return node.Has("tap") || node.Bool("disableButton", false) ? Kind::RectTransform : Kind::Story;
}

}  // namespace

TutorialSubstep TutorialSubstep::Read(const DataNode& node) {
    TutorialSubstep substep{
        .kind = KindOf(node),
        .storyText = node.Text("say", ""),
        .shouldEnableClickBlock = node.Bool("block", true),
        .target = node.Text("tap", ""),
        .targetChild = OptionalInt(node, "child"),
        .buildingId = node.Int("building", node.Int("collect", 0)),
        .collectsCash = node.Has("collect"),
        .shouldDisableButton = node.Bool("disableButton", false),
        .doneIfGoonLevelOverThis = OptionalInt(node, "doneAtGoonLevel"),
        .targetGoonLevel = node.Int("targetGoonLevel", 0),
        .doneIfMissionComplete = node.Bool("doneWithMission", false),
        .repeats = node.Bool("repeats", false),
    };
    if (node.Has("at")) {
        substep.storyPopupPosition = node["at"].OneOf<StoryPopupPosition>(POSITION_NAMES);
    }
    if (node.Has("finger")) {
        // Looks the name up and takes it from the table again, so that fingerSide holds one of the
        // listed names or stays empty.
        substep.fingerSide = FINGER_SIDES[node["finger"].OneOf<size_t>(FINGER_SIDES)];
        node.Require(substep.kind != Kind::Story, "has nothing for its finger to point at");
    }
    if (node.Has("doneIn")) {
        substep.desiredContexts = node["doneIn"].List(ReadContext);
    }
    if (node.Has("leave")) {
        substep.undesiredContext = ReadContext(node["leave"]);
        // The player leaves a context by tapping something, so the target is required here too.
        node.Require(!substep.target.empty(), "needs something to tap");
    }
    node.Require(substep.kind != Kind::Story || !substep.storyText.empty(),
                 "needs something to say or to tap");
    return substep;
}

bool TutorialSubstep::Done(const TutorialSituation& now) const {
    if (doneIfMissionComplete && now.missionComplete) {
        return true;
    }
    // Ignores the done mark: being back in the context makes the substep due again.
    if (kind == Kind::UndesiredContext) {
        return now.context != undesiredContext;
    }
    // With a known level, only the level counts. Without one, the checks below decide.
    if (kind == Kind::UpgradeGoon && now.goonLevel) {
        return *now.goonLevel >= targetGoonLevel;
    }
    // The level itself is enough, despite the name: 5 is done at 5. An unknown level compares as
    // less than any number, so it never passes.
    if (doneIfGoonLevelOverThis && now.goonLevel >= doneIfGoonLevelOverThis) {
        return true;
    }
    const bool arrived = std::ranges::find(desiredContexts, now.context) != desiredContexts.end();

    // A building that is no longer selected has to be tapped again.
    if (kind == Kind::ColliderClick && !desiredContexts.empty()) {
        return arrived;
    }
    // With repeats set, a tap is not enough, and only reaching a desired context finishes the
    // substep.
    return arrived || (done && !repeats);
}

TutorialStep TutorialStep::Read(const DataNode& node) {
    return {.autoplay = node.Bool("autoplay", true),
            .mission = OptionalInt(node, "mission"),
            .substeps = node["substeps"].List(TutorialSubstep::Read)};
}

TutorialSubstep* TutorialStep::NextSubstep(const TutorialSituation& now) {
    // A mission of 2 is over from sublevel 3 on, whatever its substeps say.
    if (mission && now.missionSublevel > *mission) {
        return nullptr;
    }
    const auto next = std::ranges::find_if(
        substeps, [&now](const TutorialSubstep& substep) { return !substep.Done(now); });
    // Points into substeps, so it must not be kept across a change of that vector.
    return next != substeps.end() ? &*next : nullptr;
}

// Clears the marks, so that a step can be played again from its first substep.
void TutorialStep::Init() {
    for (TutorialSubstep& substep : substeps) {
        substep.done = false;
    }
}

}  // namespace game
