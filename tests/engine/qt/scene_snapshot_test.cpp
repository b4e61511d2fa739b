#include <QColor>
#include <QImage>

#include "support/window_test.h"

namespace engine {
namespace {

class ABlur : public WindowTest {
protected:
    ABlur() {
        window.GetHost().Templates().AddFolder(ENGINE_TEST_FIXTURES);
        scene = Object::Instantiate("TestBlur");
        blur = scene.Find("blur");
        Run();
    }

    Object scene;
    Object blur;

    // At a point in design units, where the window has half as many pixels.
    static QColor At(const QImage& picture, int x, int y) {
        return picture.pixelColor(x / 2, y / 2);
    }
};

// What is drawn on the blur and after it stays sharp and out of the blurred picture, which shows
// only what lies behind, as it was when the blur was last shown.
TEST_F(ABlur, ShowsWhatIsBehindItAndNothingInFront) {
    if (QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "drawing needs a display";
    }
    blur.SetActive(true);
    Run();
    const QImage shown = window.Grab();

    EXPECT_EQ(At(shown, 540, 960), QColor("lime"));
    EXPECT_EQ(At(shown, 540, 50), QColor("blue"));
    for (const auto [x, y] :
         {std::pair{540, 830}, {400, 960}, {540, 1100}, {540, 130}, {20, 1900}}) {
        const QColor seen = At(shown, x, y);
        EXPECT_GT(seen.red(), 240) << x << "," << y;
        EXPECT_LT(seen.green() + seen.blue(), 12) << x << "," << y;
    }

    blur.SetActive(false);
    scene.Find("ground").Set("color", "yellow");
    Run();
    blur.SetActive(true);
    Run();
    const QColor again = At(window.Grab(), 540, 1100);
    EXPECT_GT(again.red() + again.green(), 480);
    EXPECT_LT(again.blue(), 6);
}

}  // namespace
}  // namespace engine
