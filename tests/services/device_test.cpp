/*
 * Runs the services as a game would, but frame by frame under the test's control. Each frame
 * handles Qt's events, then pumps the hub at its beginning and flushes it at its end, so a request
 * is sent at the end of one frame and answered in a later one. The frame hooks use `hub`
 * unchecked, so no frame may run before Launch or after Quit.
 */
#include "services/device_test.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <QGuiApplication>

#include "engine/qt/window/stepped_window.h"
#include "engine/scene/app.h"
#include "engine/time/time.h"
#include "services/qt/web_client.h"

namespace services {
namespace {

using namespace std::chrono_literals;

// Qt allows one application object per process and keeps referring to the arguments, so these are
// static and the object is never deleted.
void StartQtOnce() {
    static int count = 1;
    static char name[] = "services-tests";
    static char* arguments[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        engine::SteppedWindow::PrepareProcess();
        new QGuiApplication(count, arguments);
    }
}

}  // namespace

DeviceTest::DeviceTest() {
    StartQtOnce();
    // mkdtemp writes the folder's final name over the X's, so it needs a string of its own to
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "torchtown-services-XXXXXX";
    folder = mkdtemp(pattern.data());
    engine::Time::SetDeviceTimestamp(1'700'000'000'000);
    engine::WatchEscapedErrors([](std::string_view message) { ADD_FAILURE() << message; });
    engine::App::onFrameBegin.Add(this, [this] { hub->Pump(); });
    engine::App::onFrameEnd.Add(this, [this] { hub->Flush(); });
}

DeviceTest::~DeviceTest() {
    // Closes the hub before its folder is removed. Where a derived fixture has already quit, this
    // does nothing.
    Quit();
    std::filesystem::remove_all(folder);
}

void DeviceTest::Launch(std::unique_ptr<Transport> transport) {
    auto fakeScreens = std::make_unique<FakeScreens>();
    screens = fakeScreens.get();
    hub = std::make_unique<ServiceHub>(HubOptions{
        .settings = settings,
        .deviceFolder = folder / "device",
        .transport = std::move(transport),
        .web = std::make_unique<WebClient>(),
        .screens = std::move(fakeScreens),
    });
}

void DeviceTest::Quit() {
    hub.reset();
}

void DeviceTest::Frame(double seconds) {
    QCoreApplication::processEvents();
    engine::App::RunFrame(seconds);
}

void DeviceTest::RunUntil(const std::function<bool()>& condition) {
    // Measured in real time, as the frames' own time may be stepped by any amount.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain");
        }
        Frame(0.001);
        std::this_thread::sleep_for(1ms);
    }
}

void DeviceTest::Settle() {
    // One frame always runs first, so that what the test has just asked is sent before the hub is
    // asked whether it is busy.
    Frame();
    RunUntil([this] { return !hub->Busy(); });
}

std::string DeviceTest::ErrorOf(const engine::AnyTask& task) {
    // Errors other than ServiceError are passed on to the test.
    RunUntil([&] { return task.IsDone(); });
    try {
        task.State()->ThrowUnlessSucceeded();
    } catch (const ServiceError& error) {
        return error.code;
    }
    return "none";
}

Reference DeviceTest::SignIn() {
    uid = Await(Auth().SignInAsGuest()).userId;
    return Database().Ref("Users").Child(uid);
}

SnapshotHandler DeviceTest::Note() {
    return [this](const Snapshot& node) { heard.push_back(node.Key() + "=" + node.Text()); };
}

backend::Options DeviceTest::QuickBackend() const {
    return {.outboxFolder = folder / "outbox", .cheapPasswordHashing = true, .skipDiskSync = true};
}

}  // namespace services
