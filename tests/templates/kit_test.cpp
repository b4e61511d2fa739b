/*
 * Tests the engine's basic controls in one fixture scene: buttons, toggle, slider, dropdown,
 * texts, images and lists. Most tests hook signals up to `heard`, act as a player would and
 * compare the order of what arrived.
 */
#include "templates/fixture_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Kit : public FixtureTest {
protected:
    Kit() : FixtureTest("KitScene") {}

    // Records the signal's name only, so signals of the same name from different widgets look
    // alike in `heard`.
    void Hear(const Object& widget, const std::string& signal) {
        widget.Signal(signal).Add(nullptr, [this, signal] { heard.push_back(signal); });
    }

    // Adds to the rows that are already there, so a second call makes the list longer.
    ScrollView ListOf(int rows) {
        const auto list = scene.Find<ScrollView>("list");
        for (int i = 0; i < rows; ++i) {
            Hear(list.Spawn("row", list), "clicked");
        }
        return list;
    }

    std::vector<std::string> heard;
};

TEST_F(Kit, APressIsEndedEvenIfItDisablesTheButtonWhichThenKeepsQuiet) {
    const auto button = scene.Find<Button>("button");
    for (const char* signal : {"down", "up", "clicked"}) {
        Hear(button, signal);
    }
    Tap("button");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "clicked"));

    // The press itself disables the button: the first tap still gives "up" but no "clicked", and
    // the second gives nothing.
    button.OnDown(nullptr, [button] { button.SetInteractable(false); });
    Tap("button");
    Tap("button");
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

TEST_F(Kit, ControlsReportOnlyWhatThePlayerDoes) {
    const auto toggle = scene.Find<Toggle>("toggle");
    const auto slider = scene.Find<Slider>("slider");
    Hear(toggle, "toggled");
    Hear(slider, "moved");
    // Changes made by code must leave `heard` empty; the tap below then turns the toggle off
    // again.
    toggle.SetOn(true);
    slider.SetValue(2);

    Tap("toggle");
    TapAt({290, 220});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(slider.GetValue(), 7);
    EXPECT_THAT(heard, ElementsAre("toggled", "moved"));
}

// The "i" is 64 across, so it reaches 28 beyond its edges; the 400 x 140 button reaches no further.
TEST_F(Kit, ASmallButtonTakesATapThatJustMissesIt) {
    for (const char* name : {"info", "button"}) {
        scene.Find<Button>(name).Signal("clicked").Add(nullptr,
                                                       [this, name] { heard.push_back(name); });
    }
    // The first two taps miss the "i" by 20, to the right and diagonally, and count. The third is
    // 40 below it, more than 28, and the fourth 10 beside the large button; neither counts.
    TapAt({900 + 64 + 20, 1500 + 32});
    TapAt({900 - 20, 1500 - 20});
    TapAt({900 + 32, 1500 + 64 + 40});
    TapAt({400 + 10, 70});
    EXPECT_THAT(heard, ElementsAre("info", "info"));
}

TEST_F(Kit, ADropdownPicksTheRowThatIsTapped) {
    Tap("dropdown");
    TapAt({800, 440});
    EXPECT_EQ(scene.Find("dropdown").Get<std::string>("text"), "CLOSED");
    EXPECT_FALSE(scene.Find("dropdown").Get<bool>("open"));
}

TEST_F(Kit, TextIsMeasuredWithoutBeingDrawn) {
    const auto label = scene.Find<Text>("label");
    const auto widthOf = [&](const char* markup) {
        label.Set(markup);
        return label.Size().x;
    };
    EXPECT_GT(widthOf("BUY <sprite=11>5"), widthOf("BUY 5") + 36);
    // Spaces in front of a sprite add no width.
    EXPECT_EQ(widthOf("BUY     <sprite=11>5"), widthOf("BUY <sprite=11>5"));
    EXPECT_LT(widthOf("<size=50%>BUY"), widthOf("BUY") * 0.7f);
    label.Set("maxWidth", 100);
    EXPECT_EQ(widthOf("FAR TOO LONG FOR THAT"), 100);

    const auto paragraph = scene.Find<Text>("paragraph");
    paragraph.Set("One line");
    const float oneLine = paragraph.Size().y;
    paragraph.Set("A sentence that needs a good few lines at this width");
    EXPECT_GT(paragraph.Size().y, 2 * oneLine);
}

TEST_F(Kit, OnlyTheLinkOfATextTakesTaps) {
    const auto text = scene.Find<Text>("links");
    text.OnLink(nullptr, [this](const std::string& link) { heard.push_back(link); });
    const Rect box = text.ScreenRect();
    // The first tap hits plain text and must do nothing; the second lies on the link.
    TapAt({box.width * 0.25f, box.Center().y});
    TapAt({box.width * 0.75f, box.Center().y});
    EXPECT_THAT(heard, ElementsAre("terms"));
}

TEST_F(Kit, AMissingSpriteIsReported) {
    scene.Find<Image>("sprite").SetSprite("icons/unicorn");
    scene.Find<Text>("label").Set("<sprite=99>");
    // Taking the errors out keeps FrameTest's destructor from failing the test over them.
    EXPECT_THAT(std::exchange(escapedErrors, {}),
                ElementsAre(HasSubstr("icons/unicorn"), HasSubstr("99")));
}

TEST_F(Kit, AListScrollsToRowsThatWereJustAdded) {
    const ScrollView list = ListOf(10);
    list.ScrollTo(1);
    // Ten rows of 100 in a view of 400 leave 600 to scroll; twelve leave 800 and thirteen 900.
    EXPECT_EQ(list.Offset(), 600);

    ListOf(2).ScrollTo(1);
    EXPECT_EQ(list.Offset(), 800);

    list.Set("sticksToEnd", true);
    ListOf(1);
    Run(0.04);
    EXPECT_EQ(list.Offset(), 900);
}

TEST_F(Kit, DraggingAListDoesNotClickItsRows) {
    const ScrollView list = ListOf(10);
    Run(0.04);
    window.Press({250, 1350});
    // Eleven moves of 23, from 1330 to 1100, with a frame before each, so that it is seen as a
    // drag and not as a jump.
    for (float y = 1330; y >= 1100; y -= 23) {
        Run(0.02);
        window.Move({250, y});
    }
    window.Release({250, 1100});
    Run(2);
    EXPECT_GT(list.Offset(), 150);
    EXPECT_THAT(heard, ElementsAre());

    // A plain tap still clicks a row, so the silence above came from the drag.
    Tap("list");
    EXPECT_THAT(heard, ElementsAre("clicked"));
}

}  // namespace
