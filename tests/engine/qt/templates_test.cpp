/*
 * Loads a test scene in a window, puts a popup into it and drives both through the engine: objects
 * and their lifetimes, errors, signals, taps and keys, layout, clocks, the camera and text. Much
 * of this takes effect only as frames run, so the tests often act, call Run and then look. Errors
 * that do not reach the caller gather in escapedErrors, and a test that expects one takes it out
 * with std::exchange.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/qt/items/press_gate.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_tools.h"
#include "engine/widgets/clip_player.h"
#include "engine/world/camera_2d.h"
#include "support/window_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TestPopup : public Component {
public:
    using Component::Component;

    static inline Handle<TestPopup> instance;

    // Looked up as the component is built, so a template that lacks one of these names fails to
    // instantiate.
    Button button = Find<Button>("button");
    InputField field = Find<InputField>("field");
    Handle<ClipPlayer> clip = FindComponent<ClipPlayer>("clip");
    int price = Property<int>("price");
};

REGISTER_COMPONENT(TestPopup);

class InAWindow : public WindowTest {
protected:
    InAWindow() {
        window.GetHost().Templates().AddFolder(ENGINE_TEST_FIXTURES);
        Scenes::Load("TestScene");
        Run();
        holder = Scenes::Find("Canvas/Holder");
        holder.SetActive(true);
        popup = Object::Instantiate("TestPopup", holder).RequireComponent<TestPopup>();
        // The popup's button refuses presses until it has settled; the extra frame leaves a
        // margin.
        Run(PressGate::SETTLING_SECONDS + FRAME);
    }

    Object holder;
    Handle<TestPopup> popup;
};

TEST_F(InAWindow, ATemplateBecomesNamedObjectsThatEndWithTheirScene) {
    const Object root = popup->Self();
    EXPECT_EQ(root.Path(), "TestScene/Canvas/Holder/TestPopup(Clone)");
    EXPECT_EQ(TestPopup::instance, popup);
    EXPECT_EQ(popup->price, 50);
    EXPECT_EQ(root.Size(), (Vec2{540, 600}));
    EXPECT_EQ(root.Get<Object>("favourite"), root.Child(0));
    EXPECT_EQ(root.Clone(holder).SiblingIndex(), 1);

    const Object lasting = Object::Create("lasting", Scenes::Overlay());
    // Loading a scene straight after drops what was still being added, so this task fails.
    const Task<> dropped = Scenes::Add("TestPopup");
    const Task<> loaded = Scenes::Load("TestScene");
    Run(0.1);
    EXPECT_TRUE(dropped.Failed());
    EXPECT_TRUE(loaded.Succeeded());
    EXPECT_FALSE(TestPopup::instance);
    EXPECT_TRUE(lasting);
    EXPECT_FALSE(Scenes::Find("Canvas/Holder").IsActive());
}

TEST_F(InAWindow, WhatIsMissingIsNamedWithItsTemplate) {
    EXPECT_THAT(
        [&] { Object::Instantiate("TestIncomplete", holder); },
        ThrowsMessage<Error>(testing::AllOf(HasSubstr("TestIncomplete"), HasSubstr("\"button\""))));
    // The failed template leaves nothing behind: only the popup is below the holder.
    EXPECT_EQ(holder.ChildCount(), 1);
    EXPECT_THAT([] { Object::Instantiate("Nowhere"); }, ThrowsMessage<Error>(HasSubstr("Nowhere")));
    EXPECT_THAT([&] { popup->Self().Set("cost", 1); }, ThrowsMessage<Error>(HasSubstr("\"cost\"")));

    // An unfinished tag is not an error; only the missing icon is reported.
    popup->Self().Find<Text>("label").Set("<color=");
    popup->button.Set("icon", "icons/none-such");
    EXPECT_THAT(std::exchange(escapedErrors, {}), testing::ElementsAre(HasSubstr("none-such")));
}

TEST_F(InAWindow, FunctionsAndSignalsCarryTheirArguments) {
    std::string heard;
    popup->Self().Signal("chosen").Add(nullptr, [&heard](const Value::List& arguments) {
        heard = fmt::format("{} x{}", arguments[0].As<std::string>(), arguments[1].As<int>());
    });
    EXPECT_EQ(popup->Self().Call("choose", {"pie", std::vector{1, 2, 3}}).As<int>(), 3);
    EXPECT_EQ(heard, "pie x2");
}

TEST_F(InAWindow, EveryListenerOfAClickRunsButAReleasedPopupTakesNoSecondTap) {
    std::string heard;
    const Vec2 point = popup->button.ScreenRect().Center();
    // Releasing the popup does not cut short the click under way: the second listener still runs.
    popup->button.OnClick(popup.Get(), [&] {
        heard += "release ";
        popup->Release();
    });
    popup->button.OnClick(popup.Get(), [&] { heard += "sound"; });

    // No frame runs between the taps, so the released popup must refuse the second at once.
    for (int tap = 0; tap < 2; ++tap) {
        window.Press(point);
        window.Release(point);
    }
    EXPECT_EQ(heard, "release sound");
}

TEST_F(InAWindow, ADisabledButtonSwallowsTapsButCanBeClickedFromCode) {
    int clicks = 0;
    popup->button.OnClick(nullptr, [&clicks] { ++clicks; });
    popup->button.SetInteractable(false);
    Tap(popup->button.ScreenRect().Center());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Input::IsOverInterface());
    EXPECT_EQ(Input::ObjectsAt(Input::Position()).front(), popup->button);

    holder.SetActive(false);
    EXPECT_FALSE(Input::IsOverInterface());
    // Click works in spite of both the hidden parent and the disabled state.
    popup->button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InAWindow, AQuickTapIsSeenAsAPressAndThenARelease) {
    window.Press({900, 1500});
    window.Release({900, 1500});
    window.TurnWheel({900, 1500}, 1);
    // Press and release arrived together, yet are told apart over two frames.
    Run();
    EXPECT_TRUE(Input::WasPressed());
    EXPECT_EQ(Input::Position(), (Vec2{900, 1500}));
    EXPECT_GT(Input::Pinch(), 0);
    Run();
    EXPECT_TRUE(Input::WasReleased());
    EXPECT_EQ(Input::Pinch(), 0);
}

TEST_F(InAWindow, TheSpaceBarShakesUnlessItIsTyped) {
    window.PressKey(Qt::Key_Space, " ");
    Run();
    EXPECT_GT(Input::Acceleration().Length(), 1);

    // The tap gives the field the focus, so the space goes into its text.
    Tap(popup->field.ScreenRect().Center());
    window.PressKey(Qt::Key_Space, " ");
    Run();
    EXPECT_EQ(Input::Acceleration().Length(), 0);
    EXPECT_EQ(popup->field.GetText(), " ");
}

TEST_F(InAWindow, SiblingOrderIsLayoutOrder) {
    const Object list = Scenes::Find("Canvas/list");
    const Object first = list.Spawn("row", list);
    list.Spawn("row", list);
    // Placed in front, it pushes the first row to index 1, which is y 50 with rows 50 apart.
    list.Spawn("row", list).SetSiblingIndex(0);
    list.LayOutNow();
    EXPECT_EQ(first.Position().y, 50);

    first.SetAsLastSibling();
    Run();
    EXPECT_EQ(first.Position().y, 100);
}

TEST_F(InAWindow, QmlTimersAndClipsFollowTheEnginesClock) {
    int endings = 0;
    popup->clip->onEnded.Add(nullptr, [&endings] { ++endings; });
    popup->clip->Play();
    Run(0.5);
    EXPECT_NEAR(popup->clip->Position(), 0.5, 0.01);
    Run(60);
    EXPECT_EQ(popup->Self().Get<int>("seconds"), 60);
    EXPECT_EQ(endings, 1);
}

TEST_F(InAWindow, TheCameraAndTheWorldItemAgreeAtAnyWindowShape) {
    window.Resize({600, 800});
    // The height stays 1920 and the width follows the window's shape: 1920 * 600 / 800 = 1440.
    EXPECT_NEAR(Screen::Size().x, 1440, 0.01);
    EXPECT_NEAR(Screen::Size().y, 1920, 0.01);

    Camera2D camera(Scenes::Find("world"), 100);
    camera.SetPosition({1, -1});
    camera.SetOrthographicSize(4.8f);
    // Half the height is 4.8 units, so a unit is 960 / 4.8 = 200 pixels. The landmark at (2, 1) is
    // one unit right of the camera and two above it, which from the centre (720, 960) is (920,
    // 560).
    const Vec2 onScreen = Scenes::Find("world/landmark").ScreenRect().Center();
    EXPECT_LT((onScreen - Vec2{920, 560}).Length(), 0.1);
    EXPECT_LT((camera.ScreenToWorld(onScreen) - Vec2{2, 1}).Length(), 0.001);
}

TEST_F(InAWindow, TextsCompareAndCountAsInADictionary) {
    EXPECT_LT(CompareLinguistically("apple", "Banana"), 0);
    // Å counts as A here, so the third letters decide, a before b.
    EXPECT_LT(CompareLinguistically("Åland", "Albania"), 0);
    EXPECT_LT(CompareLinguistically("ace", "Ace"), 0);
    EXPECT_EQ(ToUpper("čelik"), "ČELIK");
    // The č is two bytes in UTF-8, so characters are counted, not bytes.
    EXPECT_EQ(CharacterCount("čelik"), 5);
    EXPECT_EQ(FirstCharacters("čelik", 2), "če");
}

}  // namespace
}  // namespace engine
