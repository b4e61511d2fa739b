#include <iostream>

#include "apps/drive/failure.h"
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
        const std::string goal = line.AtEnd() ? "county" : line.Word();
        if (goal != "county" && goal != "country") {
            Fail("a playthrough goes to the end of the first \"county\" or \"country\"");
        }
        RunPlaythrough(
            goal == "county" ? Playthrough::Goal::FirstCounty : Playthrough::Goal::SecondCountry,
            line.AtEnd() ? USUAL_VISITS_A_DAY : static_cast<int>(line.Number()));
    };
}

void Scenario::RunPlaythrough(Playthrough::Goal goal, int visitsADay) {
    const std::uint64_t seed = SeedFor(nextSeed);
    const auto play = [this](const std::string& line) {
        if (options.verbose) {
            std::cout << line << std::endl;
        }
        PlayLine(line);
    };
    Playthrough player(stage, play, fmt::format("Tester{}", seed), visitsADay);
    player.Play(goal);
    fmt::print("playthrough, seed {}, {} visits a day:\n", seed, visitsADay);
    for (const auto& milestone : player.Milestones()) {
        fmt::print("    {:<16} {:>10}   visit {}\n", milestone.name, Duration(milestone.hours),
                   milestone.visit);
    }
    for (const std::string& book : player.CityBooks()) {
        fmt::print("    {}\n", book);
    }
    fmt::print("    {} visits, {:.0f} s a visit on the wall clock\n", player.Visits(),
               player.SecondsAVisit());
}

}  // namespace apps
