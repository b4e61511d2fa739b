/*
 * Runs the notification, error-report and analytics helpers against a ServiceHub whose transport
 * is silent and whose web requests fail, with its files in a temporary folder. The helpers are
 * static, so no test hands them the hub. What they did is read from the bodies that the web client
 * noted, or from the hub's files once WaitForFiles has returned.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/preferences.h"
#include "engine/time/time.h"
#include "game/core/notifications/local_notifications.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "services/connection/transport.h"
#include "services/service_hub.h"
#include "services/services.h"

namespace game {
namespace {

using namespace services;

struct NoBackend : Transport {
    void Send(std::string) override {}
    std::vector<TransportEvent> Poll() override { return {}; }
};

// Notes what is posted, and fails every request.
struct FailingWeb : HttpClient {
    explicit FailingWeb(std::vector<std::string>& posted) : posted(posted) {}

    engine::Task<HttpResponse> Send(HttpRequest request) override {
        posted.push_back(request.body);
        co_return HttpResponse{.error = "unreachable"};
    }

    std::vector<std::string>& posted;
};

class DeviceServices : public testing::Test {
protected:
    // Members are destroyed only after this body, so the hub must be released by hand before its
    // folder is removed. Preferences outlive the fixture: unless wiped, a CashMaxed of 0 could
    // reach the next test.
    ~DeviceServices() override {
        hub.reset();
        std::filesystem::remove_all(folder);
        engine::Preferences::DeleteAll();
    }

    // By id.
    std::map<int, int> MinutesUntilNotifications() {
        hub->Pump();
        hub->Flush();
        hub->WaitForFiles();
        const auto saved = nlohmann::json::parse(std::ifstream(folder / "notifications.json"));
        std::map<int, int> minutes;
        for (const auto& one : saved["pending"]) {
            // Whole minutes, the rest cut off: 7,200,000 ms left gives 120, and 7,199,999 gives
            // 119.
            const auto delay = one["dueAt"].get<std::int64_t>() - engine::Time::DeviceTimestamp();
            minutes[one["id"]] = static_cast<int>(delay / 60'000);
        }
        return minutes;
    }

    // mkdtemp writes the final name into this buffer, so it must be declared ahead of `folder`;
    // `hub` comes last, as its options use `folder` and `posted`.
    std::string pattern = std::filesystem::temp_directory_path() / "torchtown-core-XXXXXX";
    std::filesystem::path folder = mkdtemp(pattern.data());
    std::vector<std::string> posted;
    std::unique_ptr<ServiceHub> hub = std::make_unique<ServiceHub>(HubOptions{
        .settings = SettingsFile::Parse("reports.webhook = https://reports.example/hook", "test"),
        .deviceFolder = folder,
        .transport = std::make_unique<NoBackend>(),
        .web = std::make_unique<FailingWeb>(posted),
    });
};

TEST_F(DeviceServices, OnlyTheFirstReportOfEachColourIsPostedEvenIfItFails) {
    for (const char* title : {"first", "second"}) {
        ExceptionManager::SendOrangeError(title, "a \"quote\"");
        ExceptionManager::SendPurpleError(title, "");
    }
    // Four reports are sent and two posted: a failed first report still uses up its colour.
    const std::vector<std::string> expected = {
        R"({"content":"","embeds":[{"title":"first","description":"a \"quote\"","color":15761408}]})",
        R"({"content":"","embeds":[{"title":"first","description":"","color":8388736}]})",
    };
    EXPECT_EQ(posted, expected);
}

TEST_F(DeviceServices, EachSavePushesTheRemindersForwardAndDropsThoseSwitchedOff) {
    using Minutes = std::map<int, int>;
    LocalNotifications::RescheduleReminders();
    LocalNotifications::ScheduleDailySafe();
    LocalNotifications::ScheduleSideHustle(2, 7'200'000);
    EXPECT_EQ(MinutesUntilNotifications(),
              (Minutes{{0, 1440}, {1, 480}, {2, 450}, {3, 600}, {7, 120}}));

    engine::Time::SetDeviceTimestamp(engine::Time::DeviceTimestamp() + 600'000);
    engine::Preferences::SetInt("CashMaxed", 0);
    LocalNotifications::RescheduleReminders();
    LocalNotifications::CancelSideHustle(2);
    // Ten minutes on, ids 2 and 3 are back at their full delay, while id 0 is not renewed and has
    // 1440 - 10 = 1430 left. Id 1 goes with CashMaxed at 0, and hustle 2 was id 7.
    EXPECT_EQ(MinutesUntilNotifications(), (Minutes{{0, 1430}, {2, 450}, {3, 600}}));
}

TEST_F(DeviceServices, AnalyticsNeverFailsItsCallerAndSpellsOutFlags) {
    EXPECT_NO_THROW(AnalyticsManager::SendGoogleAnalytics("tooEarly", {{"amount", 3}}));
    Analytics().SetCollectionEnabled(true);
    AnalyticsManager::SendGoogleAnalytics(
        "adWatched", {{"watchedAd", true}, {"skipped", false}, {"rarity", "Epic"}, {"amount", 3}});
    hub->WaitForFiles();

    std::ifstream file(folder / "analytics.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(file, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    // The event sent before collection was enabled leaves no line.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "adWatched");
    EXPECT_EQ(events[0]["parameters"].dump(),
              R"({"amount":3,"rarity":"Epic","skipped":"False","watchedAd":"True"})");
}

}  // namespace
}  // namespace game
