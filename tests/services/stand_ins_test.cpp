/*
 * Tests the local replacements for adverts, store, achievements, notifications and reports, with
 * the test answering their screens. Many of the tests close the hub and launch a new one on the
 * same folder and backend, so whatever the second run still knows was kept outside the hub.
 * Handlers are lost with the hub and have to be registered again.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "services/connection/direct_transport.h"
#include "services/device_test.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class StandInsTest : public DeviceTest {
protected:
    StandInsTest() { Relaunch(); }
    // Closes the hub while `backend`, which its transport refers to, still exists.
    ~StandInsTest() override { Quit(); }

    void Relaunch() {
        Quit();
        Launch(std::make_unique<DirectTransport>(backend));
    }

    // Needed again after each Relaunch, as the products and handlers are known to the running hub
    // alone.
    void OpenStore() {
        const StoreHandlers handlers = {
            .purchased = [this](const Order& order) { orders.push_back(order); },
            .failed = [this](const std::string& id, const std::string&) { heard.push_back(id); },
        };
        Store().Initialize({{.id = "sack", .price = 4.99f}}, this, handlers);
    }

    std::vector<nlohmann::json> LinesOf(const char* name) {
        // The files may still be being written; without this wait the last lines could be missing
        // or cut.
        hub->WaitForFiles();
        std::ifstream file(folder / "device" / name);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    backend::Backend backend{QuickBackend()};
    std::vector<Order> orders;
};

TEST_F(StandInsTest, AnAdvertRewardsOnlyWhenWatchedAndShowsOnlyOnce) {
    const AdvertHandlers handlers = {
        .rewarded = [this](const AdvertReward&) { heard.push_back("rewarded"); },
        .closed = [this] { heard.push_back("closed"); },
        .failedToOpen = [this](const std::string&) { heard.push_back("failed"); },
    };
    const auto first = Await(Adverts().LoadRewarded("unit"));
    const auto second = Await(Adverts().LoadRewarded("unit"));
    first->Show(this, handlers);
    // While the first advert is on the screen, another that is loaded cannot be shown.
    EXPECT_FALSE(second->CanShow());
    screens->Answer(false);
    // An advert that has been shown is used up, even if it was closed early, so this gives
    // "failed". The second one is then watched to its end and gives "rewarded" before "closed".
    first->Show(this, handlers);
    second->Show(this, handlers);
    screens->Answer(true);
    EXPECT_THAT(heard, ElementsAre("closed", "failed", "rewarded", "closed"));
}

TEST_F(StandInsTest, ConsentIsAskedOnceAndCanBeChanged) {
    const engine::Task<> asked = Adverts().ShowConsentFormIfRequired();
    // Asked again while the form is still open, it does not open a second one.
    Adverts().ShowConsentFormIfRequired();
    EXPECT_THAT(screens->shown, ElementsAre("consent"));
    screens->Answer(true);
    EXPECT_TRUE(asked.Succeeded());

    Relaunch();
    // The answer was kept, so the task is done at once with no form to answer. The form below is
    // asked for explicitly and opens all the same.
    EXPECT_TRUE(Adverts().ShowConsentFormIfRequired().Succeeded());
    EXPECT_TRUE(Adverts().HasConsent());
    Adverts().ShowConsentForm();
    screens->Answer(false);
    EXPECT_FALSE(Adverts().HasConsent());
}

TEST_F(StandInsTest, ACancelledOrUnknownPurchaseFails) {
    OpenStore();
    EXPECT_EQ(Store().Find("sack")->localizedPrice, "$4.99");
    // An unknown product fails without any question, so the answer below goes to the purchase of
    // the sack.
    Store().Purchase("yacht");
    Store().Purchase("sack");
    screens->Answer(false);
    EXPECT_THAT(heard, ElementsAre("yacht", "sack"));
    EXPECT_TRUE(orders.empty());
}

TEST_F(StandInsTest, AnOrderIsDeliveredOnceARunUntilItIsFinished) {
    OpenStore();
    Store().Purchase("sack");
    screens->Answer(true);
    // The order was already delivered in this run, so it does not come again, though it is not
    // finished.
    Store().RedeliverUnfinished();
    ASSERT_EQ(orders.size(), 1u);

    Relaunch();
    OpenStore();
    // In a new run the unfinished order comes once more, and the second call adds nothing. The
    // receipt is the same, by which the game can tell that it is no new purchase.
    Store().RedeliverUnfinished();
    Store().RedeliverUnfinished();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].receipt, orders[0].receipt);
    // From here on the order is settled, so the third run delivers nothing and the count stays at
    // two.
    Store().Finish(orders[1]);

    Relaunch();
    OpenStore();
    Store().RedeliverUnfinished();
    EXPECT_EQ(orders.size(), 2u);
}

TEST_F(StandInsTest, AnAchievementIsAnnouncedOnceAndKept) {
    Achievements().Unlock("Paycheck");
    Achievements().Unlock("Paycheck");
    EXPECT_THAT(screens->shown, ElementsAre("PAYCHECK"));
    // An id that is not in the list is an error, so that a slip in the game's code does not go
    // unnoticed.
    EXPECT_THROW(Achievements().Unlock("Misspelt"), engine::Error);

    Relaunch();
    EXPECT_TRUE(Achievements().IsUnlocked("Paycheck"));
    Achievements().ShowOverview();
    EXPECT_EQ(screens->overview.at(0).id, "Paycheck");
    EXPECT_FALSE(screens->overview.at(1).isUnlocked);
}

TEST_F(StandInsTest, ANotificationShowsWhenDueUnlessReplacedCancelledOrStale) {
    // The next line uses the same id, 0, and takes this one's place.
    Notifications().Schedule(0, "", "replaced", 10s);
    Notifications().Schedule(0, "", "due", 20s);
    Notifications().Schedule(1, "", "cancelled", 10s);
    Notifications().Cancel(1);
    Notifications().Schedule(2, "", "stale", 1h);
    Relaunch();
    // At 15 s the replaced and the cancelled ones would have been due, and nothing shows. At 21 s
    // the one for 20 s does. The long frame then passes the one-hour mark by about an hour, and
    // that one is dropped as too old.
    Frame(15);
    EXPECT_TRUE(screens->shown.empty());
    Frame(6);
    Frame(2 * 3600);
    EXPECT_THAT(screens->shown, ElementsAre("due"));
}

TEST_F(StandInsTest, ThePushTokenBelongsToTheDevice) {
    for (int run = 0; run < 2; ++run) {
        Relaunch();
        Push().Subscribe(this, {.tokenReceived = [&](const auto& id) { heard.push_back(id); }});
        // Waits for one more token than the runs before have brought, as it does not come at once.
        RunUntil([&] { return std::ssize(heard) > run; });
    }
    EXPECT_EQ(heard[0], heard[1]);
}

TEST_F(StandInsTest, EventsAndErrorsGoToFilesAndNothingToTheWeb) {
    // Events are refused until collection has been switched on.
    EXPECT_THROW(Analytics().Record("tooEarly"), ServiceError);
    Analytics().SetCollectionEnabled(true);
    Analytics().Record("cardSold", {{"amount", 3}, {"rarity", "Fan"}});
    const auto events = LinesOf("analytics.jsonl");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"amount":3,"rarity":"Fan"})");

    // An uncaught error that repeats is written once, so a fault in every frame does not fill the
    // file. With the report below that makes two lines.
    CrashReports().ReportUncaught("every frame");
    CrashReports().ReportUncaught("every frame");
    CrashReports().Report("Load failed", "no cities");
    EXPECT_EQ(LinesOf("crashes.jsonl").size(), 2u);

    for (const char* key : {"reports.webhook", "geolocation.address"}) {
        // The result is there without a frame being run: the request ends before anything is sent.
        EXPECT_EQ(Http().Get(Settings().Text(key) + "/json").Result().error, "No address is set.");
    }
}

TEST_F(StandInsTest, DamagedDeviceFilesDoNotStopTheGame) {
    // The first text is broken JSON. The second can be parsed, but its values have the wrong
    // types, which has to be survived as well.
    for (const char* content : {"{\"cut", R"({"uid":1,"id":2,"granted":3,"pending":[4]})"}) {
        // The files are replaced while no hub is running, so that none can write over them before
        // the next launch reads them.
        Quit();
        std::filesystem::create_directories(folder / "device");
        for (const char* name : {"session", "device", "consent", "orders", "notifications"}) {
            std::ofstream(folder / "device" / (std::string(name) + ".json")) << content;
        }
        Relaunch();
        EXPECT_FALSE(Auth().CurrentUser());
        EXPECT_FALSE(Adverts().HasConsent());
        // With the device's file unreadable there is still an id for it, while the user and the
        // consent start out as unknown.
        EXPECT_FALSE(Achievements().TokenId().empty());
    }
}

}  // namespace
}  // namespace services
