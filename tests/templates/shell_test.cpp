/*
 * Tests the game's menus, popups, overlay and input widgets in one fixture scene. Popups and menus
 * load over several frames, so the tests run the window between an action and its check, or leave
 * that out on purpose to act while a load or a fade is under way. Errors that a test provokes are
 * taken out of `escapedErrors` before it ends.
 */
#include "game/shell/animations/color_transitioner.h"
#include "game/shell/animations/pulse_animation.h"
#include "game/shell/bottom_bar/bottom_ui_button_script.h"
#include "game/shell/context/context_manager.h"
#include "game/shell/input/dropdown.h"
#include "game/shell/input/left_right_arrows.h"
#include "game/shell/popups/close_pop_up_button_script.h"
#include "game/shell/popups/create_panel.h"
#include "templates/fixture_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Shell : public FixtureTest {
protected:
    Shell() : FixtureTest("ShellScene") {}
};

// Drops the request while another load is running. Otherwise the guard lives in the coroutine
// until the popup is open or the load has thrown, and its destructor clears the mark in both
// cases.
Task<> GuardedPopup(std::string address, Object parent = {}) {
    if (CreatePanel::LoadingPanel()) {
        co_return;
    }
    const CreatePanel::LoadGuard guard;
    co_await CreatePanel::Open(address, parent);
}

TEST_F(Shell, TheOverlayLastsUntilItsLastPopupIsClosed) {
    Tap("info");
    // Opens on top of the info popup, so the overlay holds two.
    const Task<PopUp> question = CreatePanel::CustomInfoPopupWithReturn("SURE?", "Really?");
    Run(0.4);
    bool confirmed = false;
    question.Result()->confirmButton.OnClick(nullptr, [&] { confirmed = true; });

    Tap("UI_PU_I_CustomInfo(Clone)/confirmButton");
    EXPECT_TRUE(confirmed);
    // The answered popup is gone, so the handle in the task is empty.
    EXPECT_FALSE(question.Result());
    // The overlay still covers the button, as the first popup is open, so this tap must not reach
    // it.
    Tap("ShopButton");
    EXPECT_FALSE(IsShown("ShopMenu"));

    Tap("UI_PU_I_RechargesInfo(Clone)/closeButton");
    EXPECT_FALSE(IsShown("Blur"));
    EXPECT_EQ(scene.Find("Blur").ChildCount(), 0);
}

TEST_F(Shell, TheLoadGuardDropsASecondRequestAndIsClearedHoweverALoadEnds) {
    GuardedPopup("UI_PU_I_NoGoons");
    // The first request is still loading, so this one returns at once: it succeeds without opening
    // anything, and one popup is counted below.
    const Task<> dropped = GuardedPopup("UI_PU_I_InviteOnly");
    Run(0.1);
    EXPECT_TRUE(dropped.Succeeded());
    EXPECT_EQ(scene.Find("Blur").ChildCount(), 1);

    const Task<> unknown = GuardedPopup("NoSuchTemplate");
    Run(0.1);
    EXPECT_TRUE(unknown.Failed());
    EXPECT_THAT(std::exchange(escapedErrors, {}),
                ElementsAre(testing::HasSubstr("NoSuchTemplate")));
    EXPECT_FALSE(CreatePanel::LoadingPanel());

    const Task<> orphaned = GuardedPopup("UI_PU_I_InviteOnly");
    // The parent disappears in the middle of the load, which has to fail and still clear the
    // guard.
    scene.Release();
    Run(0.1);
    EXPECT_TRUE(orphaned.Failed());
    EXPECT_FALSE(CreatePanel::LoadingPanel());
}

TEST_F(Shell, AFightsPopupLeavesTheCitysOverlayAlone) {
    // Goes under the given parent instead of the shared overlay.
    CreatePanel::OnlyInfoPopup(InfoPopupType::NoGoons, scene, true);
    Run(0.02);
    EXPECT_TRUE(scene.Child("UI_PU_I_NoGoons(Clone)"));
    EXPECT_FALSE(IsShown("Blur"));
}

TEST_F(Shell, AMenuIsMadeOnceHoweverFastItsButtonIsPressed) {
    const auto button = scene.Find<Button>("menuButton");
    const Object holder = scene.Find("menuHolder");
    button.Click();
    // The second click comes before any frame has run, while the menu is still being loaded.
    button.Click();
    Run(0.1);
    // Hidden but not destroyed, so the third click has to show the same menu again; the count
    // stays at 1.
    holder.Child(0).SetActive(false);
    button.Click();
    Run(0.1);
    EXPECT_EQ(holder.ChildCount(), 1);
    EXPECT_TRUE(holder.Child(0).IsActive());
}

TEST_F(Shell, AButtonThatAsksFirstClosesOnlyOnConfirmation) {
    Tap("ShopButton");
    for (const std::string answer : {"closeButton", "confirmButton"}) {
        // On the second round this also shows that "closeButton" left the menu open.
        EXPECT_TRUE(IsShown("ShopMenu"));
        Tap("leaveButton");
        Run(0.4);
        Tap("Blur/" + answer);
    }
    EXPECT_FALSE(IsShown("ShopMenu"));
}

TEST_F(Shell, ACueShakesOnlyOnceThePlayerIsIdle) {
    const Object cue = scene.Find("cue");
    for (int i = 0; i < 4; ++i) {
        // Taps an empty spot just to count as activity. Each round is idle for about 1.5 seconds,
        // and four of them together must not add up to a shake.
        TapAt({1000, 1000});
        Run(1.5);
        EXPECT_EQ(cue.Get<float>("rotation"), 0);
    }
    // Now about 3.1 seconds have passed since the last tap.
    Run(1.6);
    EXPECT_GT(std::abs(cue.Get<float>("rotation")), 10);
    cue.SetActive(false);
    EXPECT_EQ(cue.Get<float>("rotation"), 0);
}

TEST_F(Shell, AnimationsThatAreStartedWhileHiddenAreNotLost) {
    const auto pulse = ComponentOf<PulseAnimation>("menuButton");
    pulse->SetActive(false);
    // Started while inactive; the pulse has to show once the object is active again.
    pulse->StartPulsating();
    pulse->SetActive(true);
    Run(0.1);
    EXPECT_NE(pulse->Self().Get<float>("squash"), 0);
    pulse->StopPulsating();
    EXPECT_EQ(pulse->Self().Get<float>("squash"), 0);

    ComponentOf<ColorTransitioner>("fading")->SetTargetColor({1, 0, 0});
    Run(0.3);
    EXPECT_EQ(scene.Find<Image>("fading").Tint(), (Color{1, 0, 0}));
}

TEST_F(Shell, EveryPopupTypeHasATemplate) {
    constexpr int LAST_TYPE = 1008;
    int types = 0;
    // The values have gaps, for which GetAddress throws, so every number up to the last is tried
    // and those are passed over.
    for (int value = 0; value <= LAST_TYPE; ++value) {
        std::string address;
        try {
            address = PopupInfoEnumExtension::GetAddress(static_cast<InfoPopupType>(value));
        } catch (const Error&) {
            continue;
        }
        ++types;
        EXPECT_TRUE(window.GetHost().HasTemplate(address)) << address;
    }
    // Keeps the loop from passing with too few types, and has to change when a type is added.
    EXPECT_EQ(types, 37);
}

// The tests run as the players' game does: only the development program marks itself.
TEST_F(Shell, ThePlayersGameHasNoCheatsButton) {
    const Object button = Object::Instantiate("CheatsButton", scene);
    Run(0.1);
    EXPECT_FALSE(button);
}

TEST_F(Shell, TabsSwitchScreensAndTheirDefaultSubTab) {
    EXPECT_TRUE(ContextManager::IsInContext({"City"}));
    // A list is not simply a choice of names: "City" with "ShopMenu" fails in the city, while
    // "GoonsMenu" with "ShopMenu" holds below once the shop is open.
    EXPECT_FALSE(ContextManager::IsInContext({"City", "ShopMenu"}));

    Tap("ShopButton");
    EXPECT_TRUE(IsShown("store"));
    EXPECT_TRUE(ContextManager::IsInContext({"GoonsMenu", "ShopMenu"}));
    EXPECT_FALSE(ContextManager::IsInContext({"City"}));
    Tap("safesButton");
    EXPECT_TRUE(IsShown("safes"));
    EXPECT_FALSE(IsShown("store"));

    Tap("GoonsButton");
    EXPECT_FALSE(IsShown("ShopMenu"));
    Tap("ShopButton");
    // The shop was left on "safes" but opens on "store" again.
    EXPECT_TRUE(IsShown("store"));
    EXPECT_FALSE(IsShown("safes"));

    ComponentOf<ClosePopUpButtonScript>("PlayerProfile")->Open();
    // The handler is called directly instead of by a tap, and has to close the profile as well.
    ComponentOf<BottomUIButtonScript>("CityButton")->OnClick();
    EXPECT_FALSE(IsShown("PlayerProfile"));
    EXPECT_TRUE(ContextManager::IsInContext({"City"}));
}

TEST_F(Shell, AMenuHiddenWithItsCanvasStaysClosed) {
    ContextManager::ChangeContext({"ShopMenu", "GoonsMenu"});
    ContextManager::ChangeContext({"GoonsMenu"});
    EXPECT_FALSE(IsShown("ShopMenu"));
    EXPECT_TRUE(IsShown("GoonsMenu"));

    // Switching the canvas off and on must not bring the menu back, and the context has to follow
    // to "City".
    scene.Find("Canvas").SetActive(false);
    scene.Find("Canvas").SetActive(true);
    EXPECT_FALSE(IsShown("GoonsMenu"));
    EXPECT_TRUE(ContextManager::IsInContext({"City"}));
}

TEST_F(Shell, AScenePopupEndsAsItWasLastToldWhateverFadeWasRunning) {
    const auto popup = ComponentOf<ClosePopUpButtonScript>("PlayerProfile");
    popup->Open();
    EXPECT_FALSE(IsShown("renamePanel"));
    Run(0.3);
    Tap("PlayerProfile/closeButton");
    EXPECT_FALSE(IsShown("panel"));
    // The panel is hidden already, but the popup stays active while it fades out.
    EXPECT_TRUE(popup->IsActive());

    // Reopened during that fade, which must not close the popup when its time is up.
    popup->Open();
    Run(0.5);
    EXPECT_TRUE(IsShown("panel"));
    EXPECT_EQ(popup->Self().Get<float>("amount"), 1);

    popup->Close();
    Run(0.3);
    EXPECT_FALSE(popup->IsActive());

    popup->Open();
    // Closed in the same frame, and the canvas goes off before a fade can run; the popup must
    // still end up inactive.
    popup->Close();
    scene.Find("Canvas").SetActive(false);
    scene.Find("Canvas").SetActive(true);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(Shell, ThePickerWrapsAndFollowsItsMaximum) {
    const auto picker = ComponentOf<LeftRightArrows>("picker");
    std::vector<int> amounts;
    picker->OnSelectedAmountChanged.Add(nullptr, [&](int amount) { amounts.push_back(amount); });
    picker->SetMaxAmount(5);
    Tap("leftButton");
    Tap("rightButton");
    picker->SetShouldWrap(false);
    Tap("leftButton");
    picker->SetIncrementAmount(3);
    Tap("rightButton");
    Tap("rightButton");
    picker->SetMaxAmount(2);
    // From 1, left wraps to 5 and right back to 1. Without wrapping, left stays at 1 and reports
    // nothing. A step of 3 gives 4, the next would be 7 and is refused without a report, and the
    // new maximum pulls 4 down to 2.
    EXPECT_THAT(amounts, ElementsAre(5, 1, 4, 2));
}

TEST_F(Shell, AHeldArrowRepeatsFasterAndStopsWhenLetGo) {
    const auto picker = ComponentOf<LeftRightArrows>("picker");
    picker->SetMaxAmount(99);
    Tap("rightButton", 1.4);
    // Nothing is pressed during this second, so a repeat that outlived the release would push the
    // amount beyond 7.
    Run(1);
    EXPECT_EQ(picker->SelectedAmount(), 1 + 5 + 1);
}

TEST_F(Shell, TheFilterCorrectsTextBeforeAnyoneHearsOfIt) {
    const auto field = scene.Find<InputField>("clubName");
    std::string heard;
    field.OnEdited(nullptr, [&](const std::string& text) { heard = text; });
    Tap("clubName");
    Type("fc-ü <9>x");
    // The hyphen, the "ü" and the angle brackets are dropped and the letters raised; the space and
    // the digit stay.
    EXPECT_EQ(heard, "FC 9X");
}

TEST_F(Shell, TheDropdownIsSearchedInAnyCaseAndRestoredByATapOutside) {
    const auto dropdown = ComponentOf<Dropdown>("countries");
    const auto field = scene.Find<InputField>("inputField");
    dropdown->SetOptions({{"AT AUSTRIA"}, {"DE GERMANY"}, {"FR FRANCE"}});

    Tap("countries");
    Type("fra");
    // Lands below the field, on the one row that "fra" leaves, which is index 2 of the options.
    TapAt(field.ScreenRect().Center() + Vec2{0, 100});
    EXPECT_EQ(dropdown->Value(), 2);

    Tap("countries");
    Type("zz");
    EXPECT_TRUE(dropdown->Self().Get<Value::List>("rows").empty());
    // With no row to pick, a tap elsewhere puts the text of the earlier choice back in place of
    // "zz".
    TapAt({1000, 1500});
    EXPECT_EQ(field.GetText(), "FR FRANCE");
}

}  // namespace
}  // namespace game
