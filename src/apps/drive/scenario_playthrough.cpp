/*
 * Has a simulated player play towards a goal on the scenario's stage and prints how that went. The
 * command reads its goal, visits and days from the rest of the line, and RunPlaythrough hands them
 * to a Playthrough, which acts by passing script lines back to the scenario's own PlayLine.
 * Whether the run arrives or throws, PrintPlaythrough shows what it reached.
 */
#include <iostream>

#include "apps/drive/failure.h"
#include "apps/drive/playthrough.h"
#include "apps/drive/scenario.h"

namespace apps {
namespace {

constexpr int USUAL_VISITS_A_DAY = 4;

// Picks the unit by size: 0.5 gives "30 min", 47.5 gives "47.5 h" and 48 gives "2.0 days".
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
        // The words count by position, so the days can only follow the visits. A fraction of a
        // visit is cut off: 4.7 becomes 4.
        const int visitsADay = line.AtEnd() ? USUAL_VISITS_A_DAY : static_cast<int>(line.Number());
        const double days = line.AtEnd() ? 0 : line.Number();
        RunPlaythrough(
            goal == "county" ? Playthrough::Goal::FirstCounty : Playthrough::Goal::SecondCountry,
            visitsADay, days);
    };
}

void Scenario::RunPlaythrough(Playthrough::Goal goal, int visitsADay, double days) {
    // Taken once per run, since the tester's name and the printed report must show the same seed.
    const std::uint64_t seed = SeedFor(nextSeed);
    const auto play = [this](const std::string& line) {
        if (options.verbose) {
            std::cout << line << std::endl;
        }
        PlayLine(line);
    };
    Playthrough player(stage, play, fmt::format("Tester{}", seed), visitsADay);
    // A run that stops short shows how far it got before it fails.
    try {
        player.Play(goal, days);
    } catch (const std::exception&) {
        PrintPlaythrough(player, seed, visitsADay, "stopped short");
        throw;
    }
    PrintPlaythrough(player, seed, visitsADay, "reached its goal");
}

void Scenario::PrintPlaythrough(const Playthrough& player, std::uint64_t seed, int visitsADay,
                                std::string_view end) {
    fmt::print("playthrough, seed {}, {} visits a day, {}:\n", seed, visitsADay, end);
    for (const auto& milestone : player.Milestones()) {
        fmt::print("    {:<16} {:>10}   visit {}\n", milestone.name, Duration(milestone.hours),
                   milestone.visit);
    }
    for (const std::string& book : player.CityBooks()) {
        fmt::print("    {}\n", book);
    }
    fmt::print("    at the end: {}\n", player.Holdings());
    fmt::print("    {} visits, {:.0f} s a visit on the wall clock\n", player.Visits(),
               player.SecondsAVisit());
}

}  // namespace apps
