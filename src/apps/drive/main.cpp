/*
 * Plays the scenarios named on the command line one after another, each with a new Scenario and
 * the same options, and exits with 0 if they all passed or 1 if not.
 */
#include <CLI/CLI.hpp>

#include "apps/drive/scenario.h"

int main(int argc, char* argv[]) {
    std::vector<std::filesystem::path> files;
    apps::Scenario::Options options{.shotFolder = "shots"};

    CLI::App commandLine("Plays the real game from a script; docs/scenarios.md has the commands.");
    commandLine.set_version_flag("--version", "Torchtown " TORCHTOWN_VERSION);
    commandLine.add_option("files", files, "Scenarios to play; - reads standard input")->required();
    commandLine.add_option("--shots", options.shotFolder, "The folder for pictures (shots)");
    commandLine.add_flag("--no-shots", options.skipShots, "Take no pictures, and need no display");
    commandLine.add_flag("--verbose", options.verbose, "Show the game's whole log");
    commandLine.add_option("--round", options.round, "Play with other seeds; 0 is as written");
    // Returns from main by itself on --help, --version or bad arguments.
    CLI11_PARSE(commandLine, argc, argv);

    bool allPassed = true;
    for (const auto& file : files) {
        // Play stands on the left so that a file is still played after an earlier one has failed.
        allPassed = apps::Scenario(options).Play(file) && allPassed;
    }
    return allPassed ? 0 : 1;
}
