#include "engine/widgets/widgets_3d.h"

#include <gmock/gmock.h>

#include <QImage>

#include "engine/assets/assets.h"
#include "engine/time/time.h"
#include "support/window_test.h"

namespace engine {
namespace {

class Widgets3D : public WindowTest {
protected:
    Widgets3D() {
        window.GetHost().Templates().AddFolder(Assets::Path("../tests/engine/figures/templates"));
        stage = Object::Instantiate("TestStage");
        figure = Figure(Object::Instantiate("TestFigure", stage.Find("field")));
    }

    Object stage;
    Figure figure;
};

TEST_F(Widgets3D, AFigureActsOnGameTimeWithoutBeingDrawn) {
    figure.SetTrigger("Hit");
    figure.SetLook(figure.GetLook().Wear("item.nailBat"));
    Time::SetScale(0);
    Run(2);
    Time::SetScale(1);
    EXPECT_EQ(figure.CurrentClip(), "hit");

    figure.SetSpeed(2);
    Run(0.4);
    EXPECT_EQ(figure.CurrentClip(), "guard");

    figure.SetBool("Walking", true);
    figure.SetOutline(Color::FromHex("#ff0000"), 5);
    EXPECT_EQ(figure.CurrentClip(), "walk");
}

// The bones are handed to Qt only when they have moved, so the picture must still follow the
// animator, and settle once the figure lies still.
TEST_F(Widgets3D, ADrawnFigureFollowsItsAnimatorUntilItLiesStill) {
    if (QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "drawing needs a display";
    }
    const QImage guarding = window.Grab();
    figure.SetBool("Walking", true);
    Run(0.5);
    EXPECT_NE(window.Grab(), guarding);

    figure.SetTrigger("Died");
    Run(3);
    const QImage fallen = window.Grab();
    Run(1);
    EXPECT_EQ(window.Grab(), fallen);
}

// A look of another build brings its own bones: the figure must not keep the old build's rest.
TEST_F(Widgets3D, AFigureGivenALookOfAnotherBuildIsDrawnAsOneMadeWithIt) {
    if (QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "drawing needs a display";
    }
    figure.SetLook(Look("lump"));
    Run(0.5);
    const QImage changed = window.Grab();

    figure.Release();
    const Figure made(Object::Instantiate("TestLump", stage.Find("field")));
    Run(0.5);
    EXPECT_EQ(window.Grab(), changed);
}

// A view that has never been shown is left out of drawing, and must draw once it is.
TEST_F(Widgets3D, AStageThatStartsHiddenDrawsOnceShown) {
    if (QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "drawing needs a display";
    }
    stage.Release();
    const Object holder = Object::Instantiate("TestHiddenStage");
    Figure(Object::Instantiate("TestFigure", holder.Find("field")));
    Run(0.5);
    const QImage hidden = window.Grab();

    holder.SetActive(true);
    Run(0.5);
    EXPECT_NE(window.Grab(), hidden);
}

TEST_F(Widgets3D, AWrongLookOrParameterIsReported) {
    figure.SetLook(Look("bigMo+item.tutu"));
    figure.SetBool("Flying", true);

    EXPECT_THAT(
        std::exchange(escapedErrors, {}),
        testing::ElementsAre(testing::HasSubstr("item.tutu"), testing::HasSubstr("Flying")));
}

TEST_F(Widgets3D, TheCameraFindsAFigureOnTheScreen) {
    const auto camera = stage.Find<Camera3D>("camera");
    stage.Find<Node3D>("field").SetPosition({2, 0, 0});
    figure.SetPosition({2, 3, 0});
    EXPECT_LT((camera.WorldToScreen(figure.WorldPosition()).value() - Vec2{750, 450}).Length(),
              0.1);

    camera.LookAt(figure.Position());
    EXPECT_LT((camera.WorldToScreen(figure.WorldPosition()).value() - Vec2{500, 700}).Length(),
              0.1);
}

}  // namespace
}  // namespace engine
