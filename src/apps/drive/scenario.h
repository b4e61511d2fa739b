#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "apps/drive/arguments.h"
#include "apps/drive/hands.h"
#include "apps/drive/playthrough.h"

namespace apps {

// Plays the commands of docs/scenarios.md on a stage of its own.
class Scenario {
public:
    struct Options {
        std::filesystem::path shotFolder;
        bool skipShots = false;
        bool verbose = false;
        std::uint64_t round = 0;  // Shifts every seed, so that one file gives many runs.
    };

    explicit Scenario(Options options);

    // "-" is standard input. A failure is printed with its file, its line and the screen.
    bool Play(const std::filesystem::path& file);

    // For a program that sets the scene with a file and then plays on by itself: one command, as
    // it would stand in a file. A failure throws.
    void PlayCommand(const std::string& line) { PlayLine(line); }
    Stage& GetStage() { return stage; }

private:
    void PlayFile(const std::filesystem::path& file);
    void PlayLine(const std::string& line);
    void PrintScreenIfAny();

    void AddDeviceCommands();
    void AddDatabaseCommands();
    void AddTouchCommands();
    void AddLookCommands();
    void AddMishapCommands();
    void AddPlaythroughCommands();

    void Start();
    void Enter();
    void Expect(const std::string& path, const std::string& wanted,
                const std::function<bool(const nlohmann::json&)>& holds);
    // Unless `asItIs`, once the banners and flying rewards in view have passed.
    void Shoot(const std::filesystem::path& file, bool asItIs);
    void Measure(const std::string& name);
    std::uint64_t SeedFor(std::uint64_t written) const;
    void RunMonkey(std::uint64_t seed, int actions);
    void RunPlaythrough(Playthrough::Goal goal, int visitsADay, double days);
    static void PrintPlaythrough(const Playthrough& player, std::uint64_t seed, int visitsADay,
                                 std::string_view end);
    void KillDuring(const std::string& command, const std::vector<std::string>& paths);

    Options options;
    Stage stage;
    Hands hands{stage};
    std::map<std::string, std::function<void(Arguments&)>> commands;
    std::uint64_t nextSeed = 1;

    // The files being played, the innermost last, with their current lines.
    std::vector<std::pair<std::filesystem::path, int>> places;
};

}  // namespace apps
