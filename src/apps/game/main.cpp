/*
 * Parses the command line into a launcher, then plays and returns its exit code.
 */
#include <CLI/CLI.hpp>

#include "apps/game/launcher.h"

int main(int argc, char* argv[]) {
    CLI::App commandLine("Torchtown: build a city, gather a crew, take the stadium.");
    apps::Launcher launcher(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    return launcher.Play(argc, argv);
}
