#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "apps/drive/player.h"

namespace apps {

// What one scenario plays in: a fresh backend, the players' devices and the clock that they share.
class Stage {
public:
    static constexpr std::int64_t FRAME_MS = 20;

    Stage();
    ~Stage();

    backend::Backend& Backend() { return backend; }
    // Fails the backend's commits on cue, by the stage's clock.
    backend::CommitFaults& StoreFaults() { return *storeFaults; }
    std::int64_t Now() const { return now; }

    // Makes the player if the name is new. Without a switch there is one called "player".
    void SwitchTo(const std::string& name, bool signedIn);
    Player& Current();

    // Replaces $uid, $uid:NAME, $now and ${now-1000}.
    std::string Expand(std::string_view text);

    // Runs every game for that long, in coarser frames the longer it is.
    void Run(std::int64_t milliseconds);
    void RunInFrames(std::int64_t milliseconds, std::int64_t frameMs);
    // Runs until `done` holds; false when it does not within the limit.
    bool RunUntil(const std::function<bool()>& done, std::int64_t limitMs);
    // Runs until no game has anything unsent or unanswered.
    void Settle();
    // Moves the clock on in one jump.
    void Skip(std::int64_t milliseconds);
    // The current player closes the game properly, which then waits for its last writes.
    void Quit();

private:
    void Frame(std::int64_t milliseconds);
    backend::Options BackendOptions();

    // Monday, 5 January 2026, 12:00 UTC.
    std::int64_t now = 1'767'614'400'000;
    std::int64_t lastTick = 0;
    std::filesystem::path folder;
    std::shared_ptr<backend::CommitFaults> storeFaults;
    backend::Backend backend;
    std::map<std::string, Player> players;
    Player* current = nullptr;
};

}  // namespace apps
