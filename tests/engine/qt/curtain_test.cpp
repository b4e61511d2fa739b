/*
 * Grabs the window and reads single pixels to see whether red items lying beneath a curtain have
 * been painted. The fixture loads one scene and runs it before each test, so the curtain's effect
 * is already in place. The tests then lift, hide or release the curtain and run again before
 * looking.
 */
#include "engine/qt/items/curtain.h"

#include <gtest/gtest.h>

#include <QImage>

#include "engine/assets/assets.h"
#include "support/window_test.h"

namespace engine {
namespace {

class CurtainTest : public WindowTest {
protected:
    CurtainTest() {
        window.GetHost().Templates().AddFolder(Assets::Path("../tests/engine/qt/curtain"));
        scene = Object::Instantiate("TestCurtain");
        Run();
    }

    // In the window's pixels, which are half the design units. A slab is shaded, so its colour is
    // only nearly the one it is given.
    bool IsRed(int x, int y) {
        // Each call grabs the window afresh, so a check sees what the last Run left.
        const QColor seen = window.Grab().pixelColor(x, y);
        return seen.red() > 200 && seen.blue() < 120;
    }

    bool IsBlue(int x, int y) {
        const QColor seen = window.Grab().pixelColor(x, y);
        return seen.blue() > 200 && seen.red() < 120;
    }

    Object scene;
};

TEST_F(CurtainTest, WhatLiesBeneathIsPaintedOnlyOnceTheCurtainIsGone) {
    if (QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "drawing needs a display";
    }
    EXPECT_FALSE(IsRed(100, 100)) << "beneath the curtain";
    EXPECT_FALSE(IsRed(400, 600));
    EXPECT_TRUE(IsBlue(100, 600)) << "above it";

    scene.Find("curtain").Set("lifted", true);
    Run();
    EXPECT_TRUE(IsRed(100, 100));
    EXPECT_TRUE(IsRed(400, 100)) << "a snapshot taken while it was down is taken again";
    EXPECT_TRUE(IsRed(400, 600)) << "and so is a drawing of the window";

    scene.Find("curtain").Set("lifted", false);
    Run();
    EXPECT_TRUE(IsRed(100, 100)) << "what was painted stays";
}

TEST_F(CurtainTest, AHiddenCurtainHidesNothing) {
    if (QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "drawing needs a display";
    }
    EXPECT_FALSE(IsRed(100, 100));
    // The curtain itself is not lifted here: an inactive parent is enough to uncover what is
    // beneath.
    scene.Find("holder").SetActive(false);
    Run();
    EXPECT_TRUE(IsRed(100, 100));
    EXPECT_TRUE(IsRed(400, 100));

    scene.Release();
    scene = Object::Instantiate("TestCurtain");
    // It goes before the new scene has run, so what lies beneath must not wait for a curtain that
    // never showed.
    scene.Find("curtain").Release();
    Run();
    EXPECT_TRUE(IsRed(100, 100)) << "nor one that is gone";
}

}  // namespace
}  // namespace engine
