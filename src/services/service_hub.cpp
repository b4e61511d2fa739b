/*
 * Builds the services as members of one Parts and hands them out through free functions, which
 * look up the running hub and throw if there is none. Pump takes in what has arrived and shows due
 * reminders; Flush sends and saves what has changed. FinishWrites is for the end of a run: it
 * blocks and repeats pumping and flushing until no write is pending or its patience is used up,
 * then waits for the files.
 */
#include "services/service_hub.h"

#include <thread>

#include "engine/base/log.h"
#include "engine/scene/app.h"
#include "engine/time/time.h"
#include "services/achievements/local_achievements.h"
#include "services/adverts/house_adverts.h"
#include "services/connection/connection.h"
#include "services/device/device_files.h"
#include "services/http/http_router.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/local_push.h"
#include "services/screens/overlay_screens.h"
#include "services/store/sandbox_store.h"
#include "services/telemetry/local_telemetry.h"

namespace services {

// The order of the members matters. They are built from top to bottom and destroyed in reverse,
// and later ones are given references to earlier ones, such as `files` and `connection`.
struct ServiceHub::Parts {
    std::string NewId() { return database.Ref().Push().Key(); }
    std::string DeviceId();
    void ShowNotification(const std::string& title, const std::string& body);

    HubOptions options;
    // Refers into this same object, and some services hold its `this` pointer, so Parts must stay
    // where it was built.
    const SettingsFile& settings = options.settings;
    std::unique_ptr<Screens> screens =
        options.screens ? std::move(options.screens) : std::make_unique<OverlayScreens>();
    DeviceFiles files{options.deviceFolder};
    nlohmann::json device = files.Read("device.json");

    Connection connection{std::move(options.transport)};
    DatabaseClient database{connection};
    AuthClient auth{connection, files, settings.Text("server")};
    HttpRouter http{connection, std::move(options.web)};

    HouseAdverts adverts{*screens, files, settings.Text("adverts.consent")};
    SandboxStore store{*screens, files, settings.Text("store.priceFormat"),
                       std::bind_front(&Parts::NewId, this)};
    // DeviceId is passed as a function, so the id is made when it is asked for.
    LocalAchievements achievements{*screens, files, std::bind_front(&Parts::DeviceId, this)};
    LocalNotifications notifications{files, std::bind_front(&Parts::ShowNotification, this)};
    LocalPush push{std::bind_front(&Parts::DeviceId, this)};
    LocalAnalytics analytics{files};
    LocalCrashReports crashReports{files};
};

namespace {

constexpr std::chrono::milliseconds FINISH_POLL_INTERVAL{1};

// The hub that was made last; its Parts remain owned by that hub.
ServiceHub::Parts* running = nullptr;

ServiceHub::Parts& Running() {
    if (!running) {
        throw engine::Error("a service was used while there is no ServiceHub");
    }
    return *running;
}

}  // namespace

std::string ServiceHub::Parts::DeviceId() {
    // The id is made on first use and saved at once, so later runs find the same one. A stored
    // value that is not a string is replaced.
    if (!device["id"].is_string()) {
        device["id"] = NewId();
        files.Replace("device.json", device);
    }
    return device["id"];
}

// A running game shows its own banner. A paused one uses the callback from the options, and
// without a callback the notification is dropped.
void ServiceHub::Parts::ShowNotification(const std::string& title, const std::string& body) {
    if (!engine::App::IsPaused()) {
        screens->ShowBanner("icons/bell", title, body);
    } else if (options.showNotification) {
        options.showNotification(title, body);
    }
}

ServiceHub::ServiceHub(HubOptions options) : parts(new Parts{std::move(options)}) {
    running = parts.get();
}

ServiceHub::~ServiceHub() {
    parts->notifications.SaveChanges();
    // A newer hub may have taken over the pointer, which must then survive the end of this one.
    if (running == parts.get()) {
        running = nullptr;
    }
}

void ServiceHub::Pump() {
    parts->connection.Pump();
    parts->notifications.ShowDue();
}

void ServiceHub::Flush() {
    // Comes before the connection's flush, so that whatever it queues there can leave in the same
    // call.
    parts->database.EndFrame();
    parts->connection.Flush();
    parts->notifications.SaveChanges();
}

void ServiceHub::Tend() {
    parts->connection.Tend();
}

void ServiceHub::Hurry() {
    parts->connection.Hurry();
}

bool ServiceHub::Busy() const {
    return parts->connection.Busy();
}

// Returns true once no write is pending. With a patience of 0 the loop is skipped, and the result
// depends on what StartFinishing left pending.
bool ServiceHub::FinishWrites(std::chrono::milliseconds patience,
                              const std::function<void()>& idle) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    StartFinishing();
    // No frames run any more, so the engine's clock, on which the connection waits to greet the
    // backend again, moves only as this moves it.
    for (auto last = Clock::now(); parts->database.HasPendingWrites() && last < deadline;) {
        std::this_thread::sleep_for(FINISH_POLL_INTERVAL);
        if (idle) {
            idle();
        }
        const auto now = Clock::now();
        // Uses the measured time, not the 1 ms of sleep, since sleeping and `idle` can both take
        // longer.
        engine::Time::SkipRealTime(std::chrono::duration<double>(now - last).count());
        last = now;
        FinishSomeWrites();
    }
    // Runs even if the backend was too slow, because files on the device do not depend on it. This
    // wait is not limited by `patience`.
    WaitForFiles();
    if (parts->database.HasPendingWrites()) {
        engine::Log::Warning("The backend did not answer in time; the last changes may be lost.");
        return false;
    }
    return true;
}

void ServiceHub::StartFinishing() {
    parts->database.GoOnline();
    parts->connection.Hurry();
    Flush();
}

// Does one round without blocking on the backend and returns true while writes are still pending.
bool ServiceHub::FinishSomeWrites() {
    parts->connection.Pump();
    parts->connection.Flush();
    return parts->database.HasPendingWrites();
}

void ServiceHub::WaitForFiles() {
    parts->files.WaitUntilWritten();
}

// This and the getters below return references into the running hub, which must not be used after
// it is destroyed.
DatabaseClient& Database() {
    return Running().database;
}

AuthClient& Auth() {
    return Running().auth;
}

HttpClient& Http() {
    return Running().http;
}

AdvertService& Adverts() {
    return Running().adverts;
}

StoreService& Store() {
    return Running().store;
}

AchievementService& Achievements() {
    return Running().achievements;
}

NotificationService& Notifications() {
    return Running().notifications;
}

PushService& Push() {
    return Running().push;
}

AnalyticsService& Analytics() {
    return Running().analytics;
}

CrashReportService& CrashReports() {
    return Running().crashReports;
}

const SettingsFile& Settings() {
    return Running().settings;
}

bool IsReachable() {
    return !Running().connection.IsDown();
}

}  // namespace services
