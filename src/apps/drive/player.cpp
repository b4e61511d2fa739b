/*
 * Keeps one player's device: a folder of files, the game process that runs on it, and its line to
 * the backend. Requests to a running game go through Ask, which also collects its state, outgoing
 * messages and errors. Relay passes those messages to the backend session or holds, refuses or
 * drops them, and what comes back waits in the inbox for the next Step. The files are edited from
 * here only while no game runs.
 */
#include "apps/drive/player.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>

#include "apps/drive/failure.h"
#include "services/connection/direct_transport.h"
#include "services/service_hub.h"

namespace apps {
namespace {

using nlohmann::json;
using Kind = services::TransportEvent::Kind;

constexpr int ROUNDS_TO_SIGN_IN = 10;

json ReadRecord(const std::filesystem::path& file) {
    // Parsing without exceptions turns a missing or broken file into a value that is no object,
    // and so into an empty record.
    json record = json::parse(std::ifstream(file), nullptr, false);
    return record.is_object() ? record : json::object();
}

}  // namespace

Player::Player(backend::Backend& backend, std::filesystem::path folder)
    : backend(backend), folder(std::move(folder)) {
    // The parameter of the same name has been moved from, so the member must be named.
    std::filesystem::create_directories(this->folder);
}

// Signs in without a game process, through a hub of its own on the same folder. Since it ends by
// setting preferences, the game must be closed.
void Player::SignInAsGuest() {
    services::ServiceHub hub({.deviceFolder = folder,
                              .transport = std::make_unique<services::DirectTransport>(backend)});
    const auto signIn = services::Auth().SignInAsGuest();
    // Each round lets the hub send and receive once. The limit keeps a sign-in that never ends
    // from hanging the run.
    for (int round = 0; round < ROUNDS_TO_SIGN_IN && signIn.IsRunning(); ++round) {
        hub.Flush();
        hub.Pump();
    }
    signIn.Result();
    hub.WaitForFiles();

    SetPreference("TosVersion", backend.Get("TosAndPpVersions/tosVersion"));
    SetPreference("PpVersion", backend.Get("TosAndPpVersions/ppVersion"));
}

std::string Player::UserId() {
    if (IsRunning()) {
        // The session file is read next, so the running game has to finish its writing first.
        Ask({{"do", "settle files"}});
    }
    if (const std::string id = ReadRecord(folder / "session.json").value("uid", ""); !id.empty()) {
        // Remembered, so that the player can still be named once the file no longer holds an id.
        lastUserId = id;
    }
    if (lastUserId.empty()) {
        Fail("that player is not signed in");
    }
    return lastUserId;
}

void Player::SetPreference(const std::string& key, const json& value) const {
    if (IsRunning()) {
        Fail("a preference can be set only while the game is closed");
    }
    const auto file = folder / "preferences.json";
    // Reads the whole file and writes it back, so the other preferences stay.
    json preferences = ReadRecord(file);
    preferences[key] = value;
    std::ofstream(file) << preferences;
}

void Player::SetAchieved(const std::string& achievement, bool achieved) const {
    if (IsRunning()) {
        Fail("an achievement can be set only while the game is closed");
    }
    const auto file = folder / "achievements.json";
    json unlocked = ReadRecord(file);
    if (achieved) {
        unlocked[achievement] = true;
    } else {
        // A locked achievement is an absent key, not one set to false.
        unlocked.erase(achievement);
    }
    std::ofstream(file) << unlocked;
}

void Player::Launch(std::uint64_t seed, bool verbose) {
    if (IsRunning()) {
        Fail("the game is already running");
    }
    process = std::make_unique<GameProcess>();
    paused = false;
    // Cleared before Connect, which puts the state of the line in as the first thing the new game
    // hears.
    inbox.clear();
    Connect();
    Ask({{"do", "launch"},
         {"folder", folder},
         {"seed", seed},
         {"now", backend.Now()},
         {"settings", settings},
         {"verbose", verbose}});
    // The size outlives the process, so a restarted game gets the window that was last asked for.
    // A width of 0 means none was.
    if (windowWidth > 0) {
        Resize(windowWidth, windowHeight);
    }
}

std::string Player::WindowText() const {
    return windowWidth > 0 ? fmt::format("{}x{}", windowWidth, windowHeight) : "540x960";
}

void Player::Resize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    if (IsRunning()) {
        Ask({{"do", "resize"}, {"width", width}, {"height", height}});
    }
}

void Player::Step(double seconds) {
    // The inbox is emptied while the request is built. Replies that Ask brings in are therefore
    // kept for the next step.
    Ask({{"do", "step"}, {"seconds", seconds}, {"inbox", std::exchange(inbox, json::array())}});
    // Close itself pauses and then steps; without the check for paused, that step would call Close
    // again.
    if (quitting && !paused) {
        Close();
    }
}

void Player::SetPaused(bool on) {
    paused = on;
    Ask({{"do", "pause"}, {"paused", on}});
}

void Player::StartClosing() {
    SetPaused(true);
    Step(0);
    Ask({{"do", "finish"}});
}

void Player::Close() {
    // After StartClosing the game has already been paused and stepped.
    if (!finishing) {
        SetPaused(true);
        Step(0);
    }
    // The process is taken out first, so the player no longer holds it even if its end turns out
    // not to be clean.
    std::exchange(process, nullptr)->Close();
    session.reset();
    finishing = false;
}

void Player::Kill() {
    // What the game has stored so far must reach the disk, since it gets no chance to do so once
    // its process is destroyed.
    Ask({{"do", "settle files"}});
    process.reset();
    session.reset();
}

json Player::Ask(const json& request) {
    if (!IsRunning()) {
        throw GameNotRunning();
    }
    json answer = process->Ask(request);
    busy = answer["busy"];
    quitting = answer["quitting"];
    finishing = answer["finishing"];
    outbox.insert(outbox.end(), answer["outbox"].begin(), answer["outbox"].end());
    // Before the errors are looked at, so that messages sent along with an error still go out.
    Relay();
    if (!answer["errors"].empty()) {
        Fail("the game reported: {}", answer["errors"][0].get<std::string>());
    }
    return std::move(answer["result"]);
}

void Player::SetNetwork(Network state) {
    // True only when the state goes into or out of Offline. Going silent and back keeps the
    // session, and the Relay below then sends what was held.
    const bool changesLine =
        (std::exchange(network, state) == Network::Offline) != (state == Network::Offline);
    if (IsRunning() && changesLine) {
        Connect();
    }
    Relay();
}

void Player::Connect() {
    // Messages held for the old line do not carry over to a new one.
    outbox.clear();
    session.reset();
    if (network == Network::Offline) {
        Deliver(Kind::Closed);
        return;
    }
    // Goes into the inbox ahead of anything the backend may send while it connects.
    Deliver(Kind::Opened);
    session =
        backend.Connect([this](std::string text) { Deliver(Kind::Message, std::move(text)); });
}

void Player::Relay() {
    // The loop works on a copy taken out, because held messages are put back into the outbox as it
    // runs.
    for (std::string& message : std::exchange(outbox, {})) {
        const Fault fault = TakeFault(message);
        if (fault == Fault::Stall) {
            // A stall silences the whole line, so this message and those behind it wait in their
            // order until the network state is set anew.
            network = Network::Silent;
        }
        if (network == Network::Silent) {
            outbox.push_back(std::move(message));
        } else if (fault == Fault::Refuse) {
            const json error = {{"code", "unavailable"}, {"message", "Refused by the scenario."}};
            // The reply carries the id of the request, so the game can tell which one was refused.
            Deliver(Kind::Message,
                    json({{"id", json::parse(message)["id"]}, {"error", error}}).dump());
        } else if (session && !(isCutOff && isCutOff())) {
            session->Receive(message);
        }
    }
}

Player::Fault Player::TakeFault(const std::string& message) {
    if (readFaults.empty() && stalledWrites.empty()) {
        return Fault::None;
    }
    const json request = json::parse(message);
    if (request["op"] == "write") {
        return TakeWriteStall(request["writes"]) ? Fault::Stall : Fault::None;
    }
    if (request["op"] != "get") {
        return Fault::None;
    }
    // Taking the entry out makes a fault strike once; the next read of that path goes through.
    const auto fault = readFaults.extract(request.value("path", ""));
    return fault ? fault.mapped() : Fault::None;
}

bool Player::TakeWriteStall(const json& writes) {
    // Paths overlap if one is the other or lies beneath it: "a/b" and "a/b/c" do, "a/b" and "a/bc"
    // do not.
    const auto overlap = [](std::string_view a, std::string_view b) {
        const auto within = [](std::string_view inner, std::string_view outer) {
            return inner.starts_with(outer) &&
                   (inner.size() == outer.size() || inner[outer.size()] == '/');
        };
        return within(a, b) || within(b, a);
    };
    for (const json& write : writes) {
        const std::string path = write.value("path", "");
        const auto stalled = std::ranges::find_if(
            stalledWrites, [&](const std::string& held) { return overlap(path, held); });
        if (stalled != stalledWrites.end()) {
            stalledWrites.erase(stalled);
            return true;
        }
    }
    return false;
}

void Player::Deliver(Kind kind, std::string text) {
    inbox.push_back({{"kind", kind}, {"text", std::move(text)}});
}

}  // namespace apps
