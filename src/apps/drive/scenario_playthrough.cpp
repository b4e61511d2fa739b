#include <iostream>

#include "apps/drive/playthrough.h"
#include "apps/drive/scenario.h"

namespace apps {
namespace {

constexpr int USUAL_VISITS_A_DAY = 4;

std::string Duration(double hours) {
    if (hours < 1) {
        return fmt::format("{:.0f} min", hours * 60);
    }
    if (hours < 48) {
        return fmt::format("{:.1f} h", hours);
    }
    return fmt::format("{:.1f} days", hours / 24);
}

}  // namespace

void Scenario::AddPlaythroughCommands() {
    commands["playthrough"] = [this](Arguments& line) {
        RunPlaythrough(line.AtEnd() ? USUAL_VISITS_A_DAY : static_cast<int>(line.Number()));
    };
}

void Scenario::RunPlaythrough(int visitsADay) {
    const std::uint64_t seed = SeedFor(nextSeed);
    const auto play = [this](const std::string& line) {
        if (options.verbose) {
            std::cout << line << std::endl;
        }
        PlayLine(line);
    };
    Playthrough player(stage, play, fmt::format("Tester{}", seed), visitsADay);
    player.PlayFirstCounty();
    fmt::print("playthrough, seed {}, {} visits a day:\n", seed, visitsADay);
    for (const auto& milestone : player.Milestones()) {
        fmt::print("    {:<12} {:>10}   visit {}\n", milestone.name, Duration(milestone.hours),
                   milestone.visit);
    }
}

}  // namespace apps
