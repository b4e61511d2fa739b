/*
 * Taps buttons at fixed points and records which signals they send, to check that a button refuses
 * presses until it has been in view and taking taps for PressGate::SETTLING_SECONDS. The fixture
 * listens to four buttons and lets those in view settle first. Each test then changes what is
 * shown or enabled, taps with or without waiting, and compares what was heard, in order.
 */
#include "engine/qt/items/press_gate.h"

#include "engine/assets/assets.h"
#include "engine/widgets/widgets.h"
#include "support/window_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PressGateTest : public WindowTest {
protected:
    PressGateTest() {
        window.GetHost().Templates().AddFolder(Assets::Path("../tests/engine/qt/press_gate"));
        scene = Object::Instantiate("TestButtons");
        for (const char* name : {"buy", "claim", "take", "open"}) {
            Hear(name);
        }
        // Long enough for the buttons in view to settle; otherwise the first tap of a test would
        // be refused.
        Run(1);
    }

    void Hear(const std::string& name) {
        const auto button = scene.Find<Button>(name);
        for (const char* signal : {"down", "clicked"}) {
            button.Signal(signal).Add(
                nullptr, [this, name, signal] { heard.push_back(name + " " + signal); });
        }
    }

    // Without waiting for the button to settle, as the second tap of a double tap comes.
    void TapAtOnce(Vec2 point) {
        window.Press(point);
        Run();
        window.Release(point);
        Run();
    }

    static constexpr Vec2 BUY{300, 170};
    static constexpr Vec2 CLAIM{300, 470};
    static constexpr Vec2 TAKE{300, 770};

    Object scene;
    std::vector<std::string> heard;
};

TEST_F(PressGateTest, TheSecondTapOfADoubleTapDoesNotReachWhatTheFirstBroughtUp) {
    const Object next = scene.Find("next");
    scene.Find<Button>("buy").OnClick(nullptr, [next] { next.SetActive(true); });
    TapAtOnce(BUY);
    TapAtOnce(BUY);
    // The second tap lands on the new button, which has not settled, and must not fall through to
    // buy either.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("buy down", "buy clicked"));

    Run(PressGate::SETTLING_SECONDS);
    TapAtOnce(BUY);
    EXPECT_THAT(heard, ElementsAre("open down", "open clicked"));
}

// However a button comes to take taps, the first press that it takes comes a moment later.
TEST_F(PressGateTest, AButtonTakesAPressOnlyOnceItHasBeenInViewAndTakingTapsForAMoment) {
    struct Way {
        std::string name;
        std::function<void()> bringIn;
        Vec2 point;
        std::string button;
    };
    const auto buy = scene.Find<Button>("buy");
    const std::vector<Way> ways{
        {"shown", [buy] { buy.SetActive(true); }, BUY, "buy"},
        {"shown with its parent", [this] { scene.Find("shelf").SetActive(true); }, TAKE, "take"},
        {"enabled", [this] { scene.Find<Button>("claim").SetInteractable(true); }, CLAIM, "claim"},
    };
    // It has settled already, so it has to be gone for a frame before showing it counts as new.
    buy.SetActive(false);
    Run();
    for (const Way& way : ways) {
        way.bringIn();
        // Two frames short, so that the press still comes too early.
        Run(PressGate::SETTLING_SECONDS - 2 * FRAME);
        TapAtOnce(way.point);
        EXPECT_THAT(std::exchange(heard, {}), IsEmpty()) << way.name;
        Run(PressGate::SETTLING_SECONDS);
        TapAtOnce(way.point);
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre(way.button + " down", way.button + " clicked"))
            << way.name;
    }
}

TEST_F(PressGateTest, AButtonHiddenAndShownWithinAFrameWasNeverSeenToGo) {
    const auto buy = scene.Find<Button>("buy");
    // No frame runs between these calls, so the button stays settled.
    buy.SetInteractable(false);
    buy.SetInteractable(true);
    buy.SetActive(false);
    buy.SetActive(true);
    TapAtOnce(BUY);
    EXPECT_THAT(heard, ElementsAre("buy down", "buy clicked"));
}

}  // namespace
}  // namespace engine
