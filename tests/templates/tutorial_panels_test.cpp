/*
 * Drives the story pop-up and the skip toggle through scene taps, then checks what is shown and
 * stored.
 */
#include "engine/platform/preferences.h"
#include "game/tutorial/panels/side_panels.h"
#include "templates/fixture_test.h"

namespace game {
namespace {

class TutorialPanels : public FixtureTest {
protected:
    TutorialPanels() : FixtureTest("TutorialPanelsScene") {}
};

TEST_F(TutorialPanels, ANewStoryReplacesUnreadPages) {
    const auto story = ComponentOf<TutorialStoryPopUpPanel>("story");
    story->setUpAndShow(std::string(400, 'x'));
    // This story replaces the first before it is shown, and its 118 characters split into a page
    // of 110 and a page of 8.
    story->setUpAndShow(std::string(110, 'a') + "the rest");
    Run(1.9);
    EXPECT_FALSE(IsShown("story"));
    Run(0.5);
    EXPECT_EQ(scene.Find<Text>("textStory").Get(), std::string(110, 'a'));

    // The first tap turns to the last page and the second closes the panel, so no page of x's may
    // remain queued.
    Tap("nextStoryButton");
    EXPECT_EQ(scene.Find<Text>("textStory").Get(), "the rest");
    Tap("nextStoryButton");
    EXPECT_FALSE(IsShown("story"));
}

TEST_F(TutorialPanels, TheSkipToggleKeepsItsPreference) {
    Tap("skip");
    EXPECT_TRUE(IsShown("skipping"));
    EXPECT_EQ(Preferences::GetInt("skipTutorial"), 1);
    Tap("skip");
    EXPECT_FALSE(IsShown("skipping"));
    EXPECT_EQ(Preferences::GetInt("skipTutorial"), 0);
}

}  // namespace
}  // namespace game
