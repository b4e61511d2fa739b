// The stand-ins' own templates, under real taps.

#include "backend/backend.h"
#include "engine/qt/window/stepped_window.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/widgets/widgets.h"
#include "services/connection/direct_transport.h"
#include "services/device_test.h"

namespace services {
namespace {

using engine::Scenes::Overlay;
using testing::ElementsAre;

class ScreensTest : public DeviceTest {
protected:
    // Builds the hub without going through Launch and gives it no screens, so that the services
    // show their own sheets in the overlay. `screens` therefore stays null in these tests.
    ScreensTest() {
        hub = std::make_unique<ServiceHub>(HubOptions{
            .deviceFolder = folder,
            .transport = std::make_unique<DirectTransport>(backend),
        });
    }

    ~ScreensTest() override {
        // The time scale is shared by the whole process, so a test that stops game time would stop
        // it for the next one too. The hub is closed here because it uses `backend`, which is
        // destroyed before the base class.
        engine::Time::SetScale(1);
        Quit();
    }

    // Goes in steps of a tenth of a second, so that animations and timers see a run of frames and
    // not one long jump.
    void Wait(double seconds) {
        constexpr double STEP = 0.1;
        for (double waited = 0; waited < seconds; waited += STEP) {
            window.Step(STEP);
        }
    }

    // Waits before looking up the button, so that a sheet that has just opened is in place when
    // its position is read, and afterwards so that the tap takes effect.
    void Tap(std::string_view name) {
        Wait(0.5);
        const engine::Vec2 point = Overlay().Find(name).ScreenRect().Center();
        window.Press(point);
        window.Release(point);
        Wait(0.1);
    }

    std::string TextOf(std::string_view name) { return Overlay().Find<engine::Text>(name).Get(); }

    backend::Backend backend{QuickBackend()};
    engine::SteppedWindow window;
};

TEST_F(ScreensTest, AnAdvertPaysOnlyAfterItsLastSlideEvenWhileGameTimeStands) {
    engine::Time::SetScale(0);
    const auto watch = [this](double seconds, std::string_view button) {
        const AdvertHandlers handlers = {
            .rewarded = [this](const AdvertReward&) { heard.push_back("rewarded"); },
            .closed = [this] { heard.push_back("closed"); },
        };
        Adverts().LoadRewarded("unit").Result()->Show(this, handlers);
        Wait(seconds);
        Tap(button);
        EXPECT_EQ(Overlay().ChildCount(), 0);
    };
    // Four seconds are too short for the reward, so closing gives just "closed". After six seconds
    // the reward is paid by either button, each time before "closed", which makes five entries in
    // all.
    watch(4, "closeButton");
    watch(6, "rewardButton");
    watch(6, "closeButton");
    EXPECT_THAT(heard, ElementsAre("closed", "rewarded", "closed", "rewarded", "closed"));
}

TEST_F(ScreensTest, TheSheetsCloseWithTheirAnswer) {
    Adverts().ShowConsentForm();
    Tap("yesButton");
    EXPECT_TRUE(Adverts().HasConsent());

    const StoreHandlers handlers = {
        .purchased = [this](const Order&) { heard.push_back("purchased"); },
        .failed = [this](const std::string&, const std::string&) { heard.push_back("failed"); },
    };
    Store().Initialize({{"sack", "SACK", 1.5f, "piles/diamonds-4"}}, this, handlers);
    // The refusal comes first and ends in "failed"; the same product can then be bought again. The
    // price 1.5 is shown with two decimals.
    for (const char* button : {"noButton", "yesButton"}) {
        Store().Purchase("sack");
        EXPECT_EQ(TextOf("price"), "$1.50");
        Tap(button);
    }
    EXPECT_THAT(heard, ElementsAre("failed", "purchased"));
    EXPECT_EQ(Overlay().ChildCount(), 0);
}

TEST_F(ScreensTest, BannersTakeTurnsAndTheOverviewCountsWhatIsUnlocked) {
    Achievements().Unlock("Paycheck");
    Achievements().Unlock("PassiveIncome");
    EXPECT_EQ(TextOf("message"), "PAYCHECK");
    // The second banner waits for the first to leave instead of covering it.
    Wait(3.5);
    EXPECT_EQ(TextOf("message"), "PASSIVE INCOME");

    Achievements().ShowOverview();
    // The total is left open, so that the test holds when achievements are added.
    EXPECT_THAT(TextOf("tally"), testing::StartsWith("2 OF"));
    Tap("closeButton");
    // The tap closes the overview; the wait lets the remaining banner run out as well.
    Wait(3);
    EXPECT_EQ(Overlay().ChildCount(), 0);
}

}  // namespace
}  // namespace services
