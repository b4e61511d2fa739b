/*
 * Checks the tutorial's rules one by one: which open panel counts, when a substep is done, which
 * substep comes next and where a resumed game goes on. Substeps and main lists are written as JSON
 * inside the tests and go through the same readers as the data files, so reading and behaviour are
 * checked together. One test loads the game's own lists instead and pins the numbers of their
 * named steps. A step's number is its place in the main list, and the code finds it by name.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/errors.h"

#include "game/tutorial/steps/tutorial_lists.h"

namespace game {
namespace {

using enum TutorialContext;

TutorialSubstep Substep(std::string_view json) {
    return TutorialSubstep::Read(engine::DataNode::Parse(json, "substep"));
}

TEST(TutorialContexts, TheForemostPanelCounts) {
    const auto of = [](std::vector<TutorialContext> open) { return ForemostContext(open); };
    // With nothing open the town itself counts, so callers get a context even for an empty list.
    EXPECT_EQ(of({}), City);
    EXPECT_EQ(of({CityWithSelectedBuilding, CityWithMissionPopup}), CityWithMissionPopup);
    // The winner stands in the middle here and in the next case, so neither the first nor the last
    // place in the list decides.
    EXPECT_EQ(of({StuffLists, StarUpScreen, GoonScreen}), StarUpScreen);
    EXPECT_EQ(of({Shop, OpenSafeAnimation, PlayerProfile}), OpenSafeAnimation);
}

TEST(TutorialSubsteps, EachKindKnowsWhenItIsDone) {
    // Each row gives a substep, whether it was tapped, the situation, and the expected answer.
    // Rows for one kind come together to show which of the two finishes it: a tap does not finish
    // a "building" substep, but it does finish a "tap" one unless "leave", "repeats" or a goon
    // level not yet reached holds it back.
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
        // `done` only records the tap. Done() weighs it against the situation: with
        // "targetGoonLevel" 3, a tap at level 2 is not enough, while level 3 is enough without a
        // tap.
        substep.done = each.tapped;
        EXPECT_EQ(substep.Done(each.now), each.done) << each.json << " tapped " << each.tapped;
    }
    // Reading throws on a substep with nothing but "at", on an unknown finger side, and on a
    // finger given to a substep that only speaks.
    EXPECT_ANY_THROW(Substep(R"({"at": "Up"})"));
    EXPECT_EQ(Substep(R"({"tap": "a", "finger": "BelowLeft"})").fingerSide, "BelowLeft");
    EXPECT_ANY_THROW(Substep(R"({"tap": "a", "finger": "Sideways"})"));
    EXPECT_ANY_THROW(Substep(R"({"say": "Hi", "finger": "Left"})"));
}

TEST(TutorialSteps, AClaimedMissionsStepsArePassedOver) {
    TutorialStep step{.mission = 2, .substeps = {Substep(R"({"say": "Hi"})")}};
    // The step belongs to mission 2. At sublevel 2 its substep is still due; at 3 the mission is
    // behind the player and the step yields null, although its substep was never done.
    EXPECT_NE(step.NextSubstep({.missionSublevel = 2}), nullptr);
    EXPECT_EQ(step.NextSubstep({.missionSublevel = 3}), nullptr);
}

// A main list of empty steps, named where `names` gives a name.
std::string MainList(const std::vector<std::string_view>& names) {
    std::string json = "[";
    for (std::size_t step = 0; step < names.size(); ++step) {
        // An unnamed step leaves the key out altogether instead of carrying an empty name.
        const std::string name =
            names[step].empty() ? "" : fmt::format(R"("name": "{}", )", names[step]);
        // Doubled braces stand for single ones in the format. Step 1 named "training" becomes
        // `,{"step": 1, "name": "training", "substeps": []}`.
        json +=
            fmt::format(R"({}{{"step": {}, {}"substeps": []}})", step == 0 ? "" : ",", step, name);
    }
    return json + "]";
}

TutorialLists ReadMainList(const std::vector<std::string_view>& names) {
    // "main.json" is just the label that error messages carry. The city steps come from the real
    // data file, which must therefore load for these tests too.
    return TutorialLists::Read(engine::DataNode::Parse(MainList(names), "main.json"),
                               engine::DataNode::Load("data/tutorial/city_steps.json"));
}

TEST(TutorialSteps, TheCodeFindsItsStepsByTheirNames) {
    const MainSteps steps =
        ReadMainList({"", "fighting", "afterTheFight", "torchesWon", "training", "", "lastMission",
                      "lastClaim", "firstSafe", "enemySpeaks", "inTheShop"})
            .main;
    EXPECT_EQ(steps.fighting, 1);
    EXPECT_EQ(steps.inTheShop, 10);

    // A fight or an open popup cannot be resumed.
    EXPECT_EQ(ResumedProgress(steps, 1, 4), 2);
    // From torchesWon (3) the last argument decides the way: 0 leads back to afterTheFight (2), 5
    // leads on to training (4).
    EXPECT_EQ(ResumedProgress(steps, 3, 0), 2);
    EXPECT_EQ(ResumedProgress(steps, 3, 5), 4);
    EXPECT_EQ(ResumedProgress(steps, 7, 5), 6);
    EXPECT_EQ(ResumedProgress(steps, 5, 5), 5);
    // A negative number starts the tutorial from the beginning.
    EXPECT_EQ(ResumedProgress(steps, -3, 5), 0);
}

// Saved games hold these numbers: a step that moves changes what they mean.
TEST(TutorialSteps, TheNamedStepsStayWhereSavedGamesExpectThem) {
    const TutorialLists lists = TutorialLists::Load();
    const MainSteps& main = lists.main;
    EXPECT_EQ(std::vector({main.firstSafe, main.enemySpeaks, main.inTheShop, main.fighting,
                           main.afterTheFight, main.torchesWon, main.training, main.lastMission,
                           main.lastClaim}),
              std::vector({8, 11, 13, 15, 16, 17, 18, 20, 21}));
    EXPECT_EQ(std::vector({lists.nameForm.asksName, lists.nameForm.waitsForName,
                           lists.swiping.swipeUp, lists.swiping.swipeDown}),
              std::vector({1, 2, 1, 3}));
    // The same moves as in the short list above, now with the real numbers: fighting to
    // afterTheFight, torchesWon to training, lastClaim back to lastMission.
    EXPECT_EQ(ResumedProgress(main, 15, 4), 16);
    EXPECT_EQ(ResumedProgress(main, 17, 5), 18);
    EXPECT_EQ(ResumedProgress(main, 21, 5), 20);
}

TEST(TutorialSteps, AMissingOrRepeatedNameIsReportedWithItsPlace) {
    const std::vector<std::string_view> all = {"firstSafe", "enemySpeaks",   "inTheShop",
                                               "fighting",  "afterTheFight", "torchesWon",
                                               "training",  "lastMission",   "lastClaim"};
    std::vector<std::string_view> missing = all;
    // Index 3 is "fighting", the name that the first message must report.
    missing[3] = "";
    std::vector<std::string_view> twice = all;
    // The nine names fill places 0 to 8, so the second "training" lands at 9 and the message
    // points back to the first one at 6.
    twice.push_back("training");
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {missing, R"(main.json: no step is named "fighting")"},
        {twice, "main.json: [9].name: is the name of step 6 too"},
    };
    for (const auto& [names, message] : cases) {
        EXPECT_THAT([&] { ReadMainList(names); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(message)));
    }
    EXPECT_NO_THROW(ReadMainList(all));
}

}  // namespace
}  // namespace game
