#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/window_test.h"

namespace {

using namespace engine;

using EndScreen = WindowTest;

// Whether `inner` has a size and lies within `outer`: a safe without its picture, or a count
// without its text, would fit anywhere.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.width > 0 && inner.height > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The safe that a won fight pays, with its count on its ribbon, lies within the reward's well.
TEST_F(EndScreen, TheSafeAndItsCountFitTheWellAtEveryWindowShape) {
    Node& overlay = Scenes::Overlay().GetNode();
    Node& made =
        Node::Build(window.GetHost().MakeTemplate("EndScreen", &overlay.GetView()), overlay, "");
    const Object screen = Object::Of(&made.GetView());
    const Object safe = screen.Find("safesReward");
    safe.Set("sprite", "safes/gold");
    for (const QSize size :
         {QSize(540, 960), QSize(540, 1260), QSize(720, 960), QSize(1080, 1440)}) {
        window.Resize(size);
        Run(0.04);
        const Rect well = screen.Find("rewardBackground").ScreenRect();
        EXPECT_TRUE(Holds(well, safe.ScreenRect())) << size.width() << "x" << size.height();
        EXPECT_TRUE(Holds(well, screen.Find("safesCount").ScreenRect()))
            << size.width() << "x" << size.height();
    }
    made.Doom();
    Run(0.02);
}

}  // namespace
