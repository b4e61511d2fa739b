#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "apps/drive/game_process.h"
#include "backend/backend.h"
#include "services/connection/transport.h"

namespace apps {

// One person's device: its folder, its line to the backend and, when it runs, its game.
class Player {
public:
    enum class Network { Online, Offline, Silent };
    enum class Fault { None, Refuse, Stall };

    Player(backend::Backend& backend, std::filesystem::path folder);

    // Leaves a guest's sign-in and the accepted terms on the device, as a first run would.
    void SignInAsGuest();
    // Of whoever is signed in on the device, or, once they have signed out, of whoever was last.
    std::string UserId();
    void SetPreference(const std::string& key, const nlohmann::json& value) const;
    // As if the device had earned it long ago, so that no banner announces it; or had not.
    void SetAchieved(const std::string& achievement, bool achieved) const;
    // The window's size in pixels, now and at every later launch: the device's screen.
    void Resize(int width, int height);
    // As "540x960"; the starting size when never resized.
    std::string WindowText() const;

    void Launch(std::uint64_t seed, bool verbose);
    void Step(double seconds);
    void SetPaused(bool on);
    // Closes the window; the game then waits for its last writes, as the stage's frames go by,
    // while IsFinishing. Close ends it.
    void StartClosing();
    bool IsFinishing() const { return finishing; }
    void Close();
    void Kill();

    // Passes a request to the game, and on to the backend what the game then wants to send. Fails
    // when the game is not running, or reports an error.
    nlohmann::json Ask(const nlohmann::json& request);

    // While silent, the connection stands but requests wait.
    void SetNetwork(Network state);

    bool IsRunning() const { return process != nullptr; }
    bool IsPaused() const { return paused; }
    bool IsBusy() const { return IsRunning() && !paused && network == Network::Online && busy; }

    // What happens to the next one-shot read of each of these paths.
    std::map<std::string, Fault> readFaults;
    // The line goes silent at the next batch that writes at, above or below any of these paths.
    std::set<std::string> stalledWrites;
    // While this holds, nothing that the game sends arrives.
    std::function<bool()> isCutOff;
    std::map<std::string, std::string> settings = {{"adverts.consent", "granted"}};

private:
    void Connect();
    void Relay();
    Fault TakeFault(const std::string& message);
    bool TakeWriteStall(const nlohmann::json& writes);
    void Deliver(services::TransportEvent::Kind kind, std::string text = "");

    backend::Backend& backend;
    std::filesystem::path folder;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<backend::Session> session;
    Network network = Network::Online;
    nlohmann::json inbox = nlohmann::json::array();
    std::vector<std::string> outbox;
    bool paused = false;
    bool busy = false;
    bool quitting = false;
    bool finishing = false;
    std::string lastUserId;
    // None: the game's own starting size.
    int windowWidth = 0;
    int windowHeight = 0;
};

}  // namespace apps
