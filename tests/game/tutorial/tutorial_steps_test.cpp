#include <gtest/gtest.h>

#include "game/tutorial/steps/tutorial_lists.h"

namespace game {
namespace {

using enum TutorialContext;

TutorialSubstep Substep(std::string_view json) {
    return TutorialSubstep::Read(engine::DataNode::Parse(json, "substep"));
}

TEST(TutorialContexts, TheForemostPanelCounts) {
    const auto of = [](std::vector<TutorialContext> open) { return ForemostContext(open); };
    EXPECT_EQ(of({}), City);
    EXPECT_EQ(of({CityWithSelectedBuilding, CityWithMissionPopup}), CityWithMissionPopup);
    EXPECT_EQ(of({StuffLists, StarUpScreen, GoonScreen}), StarUpScreen);
    EXPECT_EQ(of({Shop, OpenSafeAnimation, PlayerProfile}), OpenSafeAnimation);
}

TEST(TutorialSubsteps, EachKindKnowsWhenItIsDone) {
    const struct {
        std::string_view json;
        bool tapped;
        TutorialSituation now;
        bool done;
    } cases[] = {
        {R"({"say": "Hi"})", false, {}, false},
        {R"({"say": "Hi"})", true, {}, true},
        {R"({"building": 1, "doneIn": ["Shop"]})", false, {.context = Shop}, true},
        {R"({"building": 1, "doneIn": ["Shop"]})", true, {}, false},
        {R"({"tap": "a", "doneIn": ["Shop"]})", false, {.context = Shop}, true},
        {R"({"tap": "a", "doneIn": ["Shop"]})", true, {}, true},
        {R"({"tap": "a", "leave": "Shop"})", true, {.context = Shop}, false},
        {R"({"tap": "a", "leave": "Shop"})", false, {}, true},
        {R"({"tap": "a", "doneAtGoonLevel": 5})", false, {.goonLevel = 5}, true},
        {R"({"tap": "a", "doneAtGoonLevel": 5})", false, {}, false},
        {R"({"tap": "a", "targetGoonLevel": 3})", true, {.goonLevel = 2}, false},
        {R"({"tap": "a", "targetGoonLevel": 3})", false, {.goonLevel = 3}, true},
        {R"({"tap": "a", "targetGoonLevel": 3})", true, {}, true},
        {R"({"tap": "a", "repeats": true, "doneWithMission": true})", true, {}, false},
        {R"({"tap": "a", "doneWithMission": true})", false, {.missionComplete = true}, true},
    };
    for (const auto& each : cases) {
        TutorialSubstep substep = Substep(each.json);
        substep.done = each.tapped;
        EXPECT_EQ(substep.Done(each.now), each.done) << each.json << " tapped " << each.tapped;
    }
    EXPECT_ANY_THROW(Substep(R"({"at": "Up"})"));
    EXPECT_EQ(Substep(R"({"tap": "a", "finger": "BelowLeft"})").fingerSide, "BelowLeft");
    EXPECT_ANY_THROW(Substep(R"({"tap": "a", "finger": "Sideways"})"));
    EXPECT_ANY_THROW(Substep(R"({"say": "Hi", "finger": "Left"})"));
}

TEST(TutorialSteps, AClaimedMissionsStepsArePassedOver) {
    TutorialStep step{.mission = 2, .substeps = {Substep(R"({"say": "Hi"})")}};
    EXPECT_NE(step.NextSubstep({.missionSublevel = 2}), nullptr);
    EXPECT_EQ(step.NextSubstep({.missionSublevel = 3}), nullptr);
}

TEST(TutorialSteps, FightsAndPopupsAreNotResumed) {
    EXPECT_EQ(ResumedProgress(15, 4), 16);
    EXPECT_EQ(ResumedProgress(17, 0), 16);
    EXPECT_EQ(ResumedProgress(17, 5), 18);
    EXPECT_EQ(ResumedProgress(21, 5), 20);
    EXPECT_EQ(ResumedProgress(-3, 5), 0);
}

}  // namespace
}  // namespace game
