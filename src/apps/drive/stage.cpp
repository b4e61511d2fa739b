/*
 * Plays a backend and its players' games by one simulated clock, which moves only in Frame. The
 * public methods that pass time differ in how they cut it into frames and in when they stop. Each
 * frame moves the clock, ticks the backend if that is due and then steps every running game, so
 * all of them see the same time. What acts on a single player goes through Current, which makes a
 * default player when there is none yet.
 */
#include "apps/drive/stage.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "apps/drive/failure.h"
#include "backend/storage/commit_faults.h"
#include "engine/assets/assets.h"
#include "jobs/jobs.h"

namespace apps {
namespace {

constexpr std::int64_t BACKEND_TICK_MS = 200;
constexpr std::int64_t SETTLE_LIMIT_MS = 5000;
// Longer than the game waits at quit, which it measures itself.
constexpr std::int64_t QUIT_LIMIT_MS = 60'000;

// The last stretch of a long wait has fine frames again, so that animations end as they would.
constexpr std::int64_t FINE_STRETCH_MS = 6000;
constexpr std::int64_t COARSE_FRAME_MS = 200;
constexpr std::int64_t BACKGROUND_TICKS_MS = 60'000;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "torchtown-drive-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern must be a string of its own
    // and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        Fail("cannot make the folder {}", pattern);
    }
    return pattern;
}

}  // namespace

// BackendOptions reads the folder and the store faults, so both must stay declared before the
// backend in the class. The clocks handed out here read the stage's own member, which ties them to
// this object's address.
Stage::Stage()
    : folder(MakeTemporaryFolder()),
      storeFaults(std::make_shared<backend::CommitFaults>([this] { return now; })),
      backend(BackendOptions()) {
    backend.Tick();
}

// The players go first because their device folders lie inside the folder that is removed. The
// error code keeps a failed removal from throwing out of the destructor.
Stage::~Stage() {
    players.clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

backend::Options Stage::BackendOptions() {
    return {.clock = [this] { return now; },
            .seedFolder = engine::Assets::Path("seed"),
            .jobs = jobs::All(),
            .outboxFolder = folder / "outbox",
            .cheapPasswordHashing = true,
            .skipDiskSync = true,
            .commitFaults = storeFaults,
            .idSeed = 1};
}

// Only a new name makes a player, and for a known one signedIn has no effect. The number of
// players so far names the device folder: the first gets device-0, the second device-1. A map
// leaves its entries in place as it grows, so the pointer to the current player stays good.
void Stage::SwitchTo(const std::string& name, bool signedIn) {
    const auto [entry, isNew] =
        players.try_emplace(name, backend, folder / fmt::format("device-{}", players.size()));
    current = &entry->second;
    if (isNew && signedIn) {
        current->SignInAsGuest();
    }
}

Player& Stage::Current() {
    if (!current) {
        SwitchTo("player", true);
    }
    return *current;
}

std::string Stage::Expand(std::string_view text) {
    // Group 1 is the name after $uid:, group 2 a plain $now, groups 3 and 4 the now and the signed
    // offset in braces, and group 5 $window. A match with none of them is a bare $uid.
    static const std::regex PLACEHOLDER(
        R"(\$uid(?::(\w+))?|\$(now)|\$\{(now)([-+]\d+)\}|\$(window))");
    std::string expanded;
    std::string rest(text);
    // The search goes on in what follows the match, so text that was put in is never expanded
    // again.
    for (std::smatch match; std::regex_search(rest, match, PLACEHOLDER); rest = match.suffix()) {
        expanded += match.prefix();
        if (match[5].matched) {
            expanded += Current().WindowText();
        } else if (match[2].matched || match[3].matched) {
            // The sign belongs to group 4: for ${now-1000} it holds "-1000", which is simply
            // added.
            expanded += std::to_string(now + (match[4].matched ? std::stoll(match[4]) : 0));
        } else if (!match[1].matched) {
            expanded += Current().UserId();
        } else if (players.contains(match[1])) {
            expanded += players.at(match[1]).UserId();
        } else {
            Fail("there is no player {}", match[1].str());
        }
    }
    return expanded + rest;
}

// Run(10000) takes 20 frames of 200 ms until 6000 ms are left, then 300 frames of 20 ms. The last
// frame is cut short where needed, so the clock lands exactly on the end.
void Stage::Run(std::int64_t milliseconds) {
    for (const std::int64_t end = now + milliseconds; now < end;) {
        Frame(end - now > FINE_STRETCH_MS ? COARSE_FRAME_MS : std::min(FRAME_MS, end - now));
    }
}

void Stage::RunInFrames(std::int64_t milliseconds, std::int64_t frameMs) {
    for (const std::int64_t end = now + milliseconds; now < end;) {
        Frame(std::min(std::max(frameMs, FRAME_MS), end - now));
    }
}

// The condition is tested before the limit, so one that comes true in the very last frame still
// counts, and a limit of 0 tests it once without a frame.
bool Stage::RunUntil(const std::function<bool()>& done, std::int64_t limitMs) {
    for (const std::int64_t end = now + limitMs; !done(); Frame(FRAME_MS)) {
        if (now >= end) {
            return false;
        }
    }
    return true;
}

// One frame runs before anybody is asked whether they are busy. Reaching the limit is no failure
// here: after 5 s on the stage's clock this returns as it is.
void Stage::Settle() {
    const auto isBusy = [](const auto& entry) { return entry.second.IsBusy(); };
    Frame(FRAME_MS);
    RunUntil([&] { return std::ranges::none_of(players, isBusy); }, SETTLE_LIMIT_MS);
}

void Stage::Skip(std::int64_t milliseconds) {
    if (Current().IsRunning() && !Current().IsPaused()) {
        Fail("the game must be closed or paused first");
    }
    // A game in the background still sends what waits. Its first minute there goes by as the
    // host would tick it; a phone would stop it long before a week is over.
    if (Current().IsRunning()) {
        // With the game in the background, a week of 604,800,000 ms is 300 frames of 200 ms and
        // then a single one of 604,740,000 ms. A closed game gets the single frame alone.
        const std::int64_t ticking = std::min(milliseconds, BACKGROUND_TICKS_MS);
        RunInFrames(ticking, COARSE_FRAME_MS);
        milliseconds -= ticking;
    }
    if (milliseconds > 0) {
        Frame(milliseconds);
    }
}

// Closing has two halves: after StartClosing the frames must go on, or the writes that the game
// waits for would get no answer. Close comes only when it has finished.
void Stage::Quit() {
    Player& player = Current();
    player.StartClosing();
    if (!RunUntil([&] { return !player.IsFinishing(); }, QUIT_LIMIT_MS)) {
        Fail("the game was still waiting for its writes {} s after it closed",
             QUIT_LIMIT_MS / 1000);
    }
    player.Close();
}

void Stage::Frame(std::int64_t milliseconds) {
    now += milliseconds;
    // At 20 ms a frame this ticks on every tenth. A longer frame still gives one tick, however
    // much time it covers.
    if (now - lastTick >= BACKEND_TICK_MS) {
        lastTick = now;
        backend.Tick();
    }
    for (auto& [name, player] : players) {
        if (player.IsRunning()) {
            player.Step(static_cast<double>(milliseconds) / 1000);
        }
    }
}

}  // namespace apps
