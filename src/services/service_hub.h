#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "services/connection/transport.h"
#include "services/screens/screens.h"
#include "services/services.h"

namespace services {

struct HubOptions {
    SettingsFile settings;
    // Holds what belongs to this device: the signed-in user, orders, achievements, reports.
    std::filesystem::path deviceFolder;
    std::unique_ptr<Transport> transport;
    // Reaches http:// and https:// addresses. Without one, such requests fail.
    std::unique_ptr<HttpClient> web;
    // Without any, the stand-ins show their templates on the engine's system overlay.
    std::unique_ptr<Screens> screens;
    // Shows a notification that comes due while the game is in the background. May be empty.
    std::function<void(const std::string& title, const std::string& body)> showNotification;
};

// Owns one of each service. A program makes one after the engine and keeps it for the run; the
// functions of services.h answer from it.
class ServiceHub {
public:
    explicit ServiceHub(HubOptions options);
    ~ServiceHub();

    // At the start of a frame: delivers answers and calls listeners.
    void Pump();
    // At the end of a frame: sends what the frame asked for, its writes as one batch.
    void Flush();
    // In the background, where no frames run, as often as a frame would: keeps the connection
    // going and sends what waits; answers and listeners wait for the next frame.
    void Tend();
    // On going to the background: what waits to be sent again is sent at once.
    void Hurry();
    // Whether anything is unsent, or sent and unanswered, on a connection that is up.
    bool Busy() const;

    // At quit: blocks until every write has been answered and the device's files are written,
    // calling `idle` in between so that a socket can work. False if patience ran out first.
    bool FinishWrites(std::chrono::milliseconds patience, const std::function<void()>& idle = {});
    // The same in turns, for a host that moves the engine's clock itself: StartFinishing once,
    // then FinishSomeWrites after each move, which tells whether writes still wait.
    void StartFinishing();
    bool FinishSomeWrites();

    // Blocks until the device's files are written, for a test that is about to kill the game.
    void WaitForFiles();

    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

}  // namespace services
