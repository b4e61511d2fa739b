/*
 * Adds the commands that make trouble for the game: random play, spoilt data, a failing store and
 * a kill in the middle of saving. Random commands take a seed from their line and shift it by the
 * round, so the same line and round give the same seed again. Spoiling reads a tree from the
 * backend, changes it and writes it back, while KillDuring compares the same paths before the
 * command, at the kill and after a restart.
 */
#include <iostream>

#include "apps/drive/failure.h"
#include "apps/drive/hostile_values.h"
#include "apps/drive/monkey.h"
#include "apps/drive/scenario.h"
#include "backend/storage/commit_faults.h"
#include "engine/base/scope_exit.h"

namespace apps {
namespace {

using nlohmann::json;

// Rounds do not overlap while the seeds in the files stay below this: seed 5 is 5 in round 0 and
// 2005 in round 2.
constexpr std::uint64_t SEEDS_PER_ROUND = 1000;
constexpr std::int64_t SAVE_PATIENCE_MS = 60'000;

// Long enough for whatever a load hands out late.
constexpr std::int64_t AFTERMATH_MS = 2000;

std::uint64_t ReadSeed(Arguments& line) {
    return static_cast<std::uint64_t>(line.Number());
}

}  // namespace

void Scenario::AddMishapCommands() {
    commands["monkey"] = [this](Arguments& line) {
        const std::uint64_t seed = SeedFor(ReadSeed(line));
        RunMonkey(seed, static_cast<int>(line.Number()));
    };
    commands["kill-during"] = [this](Arguments& line) {
        const std::string command = line.Word();
        std::vector<std::string> paths = {line.Word()};
        while (!line.AtEnd()) {
            paths.push_back(line.Word());
        }
        KillDuring(command, paths);
    };

    // A path written "!PATH" is spared, though it lies below one that is spoilt.
    const auto spoilWith = [this](auto spoil) {
        // The handler is called long after this function has returned, so it keeps its own copy of
        // `spoil`.
        return [this, spoil](Arguments& line) {
            // One generator serves all the paths of a line, so their order is part of what the
            // seed stands for.
            engine::Random random(SeedFor(ReadSeed(line)));
            const auto share = static_cast<float>(line.Number());
            std::vector<std::string> paths;
            std::vector<std::string> spared;
            do {
                std::string path = line.Word();
                if (path.starts_with('!')) {
                    spared.push_back(path.substr(1));
                } else {
                    paths.push_back(std::move(path));
                }
            } while (!line.AtEnd());
            for (const std::string& path : paths) {
                json tree = stage.Backend().Get(path);
                // Kept untouched, as the source from which the spared parts are put back.
                const json whole = tree;
                spoil(tree, share, random);
                for (const std::string& kept : spared) {
                    // The slash keeps a spared "a/bc" from counting as below "a/b".
                    if (kept.starts_with(path + '/')) {
                        // What remains keeps its leading slash, as a JSON pointer needs:
                        // "users/1/name" below "users/1" gives "/name".
                        const json::json_pointer below(kept.substr(path.size()));
                        // Spoiling may have turned the whole tree into something else, which could
                        // not hold the spared part.
                        tree = tree.is_object() ? tree : json::object();
                        tree[below] = whole.contains(below) ? whole[below] : json();
                    }
                }
                stage.Backend().Set(path, tree);
            }
        };
    };
    commands["store-fails"] = [this](Arguments& line) {
        stage.StoreFaults().FailFor(line.SecondsAsMilliseconds());
    };
    commands["commits-fail"] = [this](Arguments& line) {
        stage.StoreFaults().FailNext(static_cast<int>(line.Number()));
    };
    commands["damage"] = spoilWith(HostileValues::Damage);
    commands["garble"] = spoilWith(HostileValues::Garble);
}

std::uint64_t Scenario::SeedFor(std::uint64_t written) const {
    return written + options.round * SEEDS_PER_ROUND;
}

void Scenario::RunMonkey(std::uint64_t seed, int actions) {
    const auto play = [this](const std::string& line) {
        if (options.verbose) {
            // Printed and flushed before it is played, so the last line shown is the one that
            // failed.
            std::cout << line << std::endl;
        }
        PlayLine(line);
    };
    Monkey monkey(stage, play, seed);
    monkey.Play(actions);
    fmt::print("monkey {}: {} actions, {} different buttons\n", seed, actions,
               monkey.ButtonsTried());
}

// All that outlives the game is in the database. So a kill before the first write loses nothing,
// and if the paths are whole right after that write, no moment is a bad one.
void Scenario::KillDuring(const std::string& command, const std::vector<std::string>& paths) {
    const auto read = [&] {
        std::vector<json> values;
        for (const std::string& path : paths) {
            values.push_back(stage.Backend().Get(path));
        }
        return values;
    };
    stage.Settle();
    const std::vector<json> before = read();
    // True from the first moment that any of the paths differs from what it held before the
    // command.
    const auto hasSaved = [&] { return read() != before; };

    Player& player = stage.Current();
    player.isCutOff = hasSaved;
    // The predicate refers to locals of this call, so it must be gone from the player however the
    // call ends, a throw included.
    const engine::ScopeExit mend([&player] { player.isCutOff = nullptr; });
    PlayLine(command);
    if (!stage.RunUntil(hasSaved, SAVE_PATIENCE_MS)) {
        Fail("none of the paths was written");
    }
    player.Kill();
    // Cleared before the restart, because the predicate stays true and would cut off the new run
    // as well.
    player.isCutOff = nullptr;

    const std::vector<json> saved = read();
    Enter();
    stage.Run(AFTERMATH_MS);
    const std::vector<json> after = read();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // All the paths have to change in the same step. If a purchase has lowered the gold from
        // 50 to 40 while the item is still missing, a kill at that moment would lose the item.
        if (saved[i] == before[i]) {
            Fail("{} was still {} when the rest was saved", paths[i], before[i].dump());
        }
        // The restart must neither repeat nor undo what was saved.
        if (after[i] != saved[i]) {
            Fail("the restart changed {} from {} to {}", paths[i], saved[i].dump(),
                 after[i].dump());
        }
    }
}

}  // namespace apps
