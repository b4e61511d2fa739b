#include "engine/scene/later.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "support/window_test.h"

namespace engine {
namespace {

class LaterMenu : public Component {
public:
    using Component::Component;
};

class LaterShop : public Component {
public:
    static inline Handle<LaterShop> instance;

    using Component::Component;

    int Till() const { return 5; }
};

REGISTER_COMPONENT(LaterMenu);
REGISTER_COMPONENT(LaterShop);

class LaterTest : public WindowTest {
protected:
    LaterTest() {
        window.GetHost().Templates().AddFolder(Assets::Path("../tests/engine/qt/later"));
        scene = Object::Instantiate("TestLaterScene");
        Later::onMade.Add(&made,
                          [this](const Object& object) { madeNames += object.Name() + " "; });
        Run();
    }

    // The names of the scene's children once the stand-ins that were made have gone.
    std::string Children() {
        Run();
        std::string names;
        for (const Object& child : scene.Children()) {
            names += child.Name() + " ";
        }
        return names;
    }

    Object scene;
    Lifetime made;
    std::string madeNames;
};

TEST_F(LaterTest, IsMadeInItsPlaceWithItsOwnNameOneAtATime) {
    EXPECT_EQ(Children(), "front Later middle Later Later back ");
    // Testing whether a handle is set makes nothing, whereas reaching through it with the arrow
    // does.
    EXPECT_FALSE(LaterShop::instance);

    EXPECT_TRUE(Later::MakeNext(scene));
    EXPECT_EQ(madeNames, "menu ");
    EXPECT_EQ(Children(), "front menu middle Later Later back ");
    EXPECT_FALSE(scene.Find("menu").IsActive()) << "as its template has it";

    EXPECT_TRUE(Later::MakeNext(scene));
    EXPECT_TRUE(Later::MakeNext(scene));
    EXPECT_FALSE(Later::MakeNext(scene));
    EXPECT_EQ(madeNames, "menu shop menu ");
    EXPECT_EQ(Children(), "front menu middle shop menu back ");
    EXPECT_EQ(LaterShop::instance->Till(), 5);
}

TEST_F(LaterTest, IsMadeAtOnceWhenWhatItHoldsIsLookedFor) {
    EXPECT_EQ(scene.Find<Object>("counter").Name(), "counter");
    EXPECT_EQ(madeNames, "menu shop ") << "in order, until it was found";

    // A search that finds nothing has to make all that still waits before it can say so.
    EXPECT_FALSE(scene.TryFind("nowhere"));
    EXPECT_EQ(madeNames, "menu shop menu ");
    EXPECT_EQ(Children(), "front menu middle shop menu back ");
}

TEST_F(LaterTest, IsMadeAtOnceForAnEmptyHandleOfWhatItPublishes) {
    // The first menu stands before the shop, so it is made on the way, and the last menu still
    // waits.
    EXPECT_EQ(LaterShop::instance->Till(), 5);
    EXPECT_EQ(madeNames, "menu shop ");

    // LaterMenu publishes no instance, so making the last one cannot fill this handle.
    const Handle<LaterMenu> none;
    EXPECT_THROW(none->Self(), Error) << "once every one is made, an empty handle still throws";
    EXPECT_EQ(madeNames, "menu shop menu ");
}

TEST_F(LaterTest, AllOfAKindBelowIncludesWhatWaits) {
    EXPECT_EQ(scene.GetComponentsInChildren<LaterMenu>().size(), 2);
    EXPECT_EQ(scene.FindAll("inside").size(), 2);
    EXPECT_EQ(madeNames, "menu shop menu ");
}

TEST_F(LaterTest, WaitsWhileOnlyWhatIsMadeIsLookedAt) {
    {
        const Later::OnlyMade onlyMade;
        EXPECT_FALSE(scene.TryFind("inside"));
        EXPECT_TRUE(scene.GetComponentsInChildren<LaterMenu>().empty());
        EXPECT_FALSE(Later::MakeNext(scene));
    }
    EXPECT_EQ(madeNames, "");
    EXPECT_TRUE(scene.TryFind("inside"));
}

TEST_F(LaterTest, IsPlacedFromCodeAndGoesWithItsScene) {
    // Found without making anything, as madeNames below holds the shop alone.
    const Object holder = scene.Find("middle");
    Later::Place("TestLaterShop", holder);
    EXPECT_FALSE(Later::MakeNext(scene.Find("back"))) << "nothing waits below that";
    EXPECT_TRUE(Later::MakeNext(holder));
    EXPECT_EQ(madeNames, "shop ");
    EXPECT_TRUE(holder.TryFind("counter"));

    // The shop's rows size themselves by their parent, which they would find gone were the
    // scene's items to go before them.
    scene.Release();
    Run();
    EXPECT_FALSE(Later::MakeAllBelow(nullptr, "anything")) << "the scene's stand-ins went with it";
}

}  // namespace
}  // namespace engine
