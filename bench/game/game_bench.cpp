// Measures the game against what it has to reach on a phone: the launch, the cost of a frame in the
// city and in a fight, a tap until its popup shows, and the memory that it holds and gains over
// pauses. Every figure comes from the real game, driven as the scenarios drive it and drawn with
// whatever OpenGL the display has (software, under ./dev bench).

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "apps/drive/failure.h"
#include "apps/drive/scenario.h"
#include "engine/text/text_tools.h"

namespace {

using apps::Fail;
using apps::Player;
using apps::Scenario;
using apps::Stage;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Counts the launches whose median is judged. MeasureLaunch makes one more before them, so there
// are four in all.
constexpr int LAUNCHES = 3;
// Each place is measured this many times. An odd count makes Median a true middle value.
constexpr int MEASURES = 3;
constexpr int CITY_FRAMES = 120;
// Frames of 1/60 s: the runs take three seconds of a fight that lasts about seven.
constexpr int FIGHT_FRAMES = 60;
// Every round is a pause, a time away, a resume and an enter, so a small leak in any of them adds
// up fifty times.
constexpr int PAUSES = 50;
// Until gives up after this long, so a launch that never shows its text ends the bench instead of
// hanging it.
constexpr double LAUNCH_PATIENCE_MS = 60'000;
constexpr double POPUP_PATIENCE_MS = 5'000;

// The targets.
constexpr double MOST_LAUNCH_RATIO = 4;
// Bounds are inclusive: a value equal to its target counts as reached.
constexpr double MOST_LOGIC_MS = 1;
constexpr double LEAST_CITY_FPS = 45;
constexpr double LEAST_FIGHT_FPS = 30;
constexpr double MOST_POPUP_MS = 100;
constexpr double MOST_MEMORY_MB = 450;
constexpr double MOST_GROWTH_PERCENT = 5;

// Keeps the fraction, so 1500 microseconds give 1.5.
double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Takes a copy to sort, so the caller's runs stay in the order they were made for Listed. The list
// must not be empty. An even count gives the upper of the two middle values: of 200, 210, 220 and
// 230 it picks index 2, which is 220.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Joins the runs with spaces. The format applies to each value and is only known at run time,
// hence fmt::runtime. With "{:.0f}", 812.4 and 790.6 become "812 791".
std::string Listed(const std::vector<double>& values, const char* format) {
    std::string text;
    for (const double value : values) {
        text += (text.empty() ? "" : " ") + fmt::format(fmt::runtime(format), value);
    }
    return text;
}

// Each row is formatted once, printed as soon as it is known and kept for the full table at the
// end. If a later step fails, the figures so far are already on the screen.
class Report {
public:
    void Add(std::string what, double value, std::string unit, double bound, bool isUpper,
             std::string detail) {
        // The check uses the unrounded value. 4.004 against at most 4 is not reached, although it
        // prints as 4.00.
        const bool holds = isUpper ? value <= bound : value >= bound;
        // Values below ten get two decimals and the others one: 3.456 is shown as 3.46, and 45.67
        // as 45.7.
        rows.push_back(fmt::format("| {} | {:.{}f} {} | {} {} {} | {} | {} |", what, value,
                                   value < 10 ? 2 : 1, unit, isUpper ? "at most" : "at least",
                                   bound, unit, holds ? "yes" : "**no**", detail));
        std::cout << rows.back() << std::endl;
    }

    void Print() const {
        std::cout << "\n| what | measured | to reach | reached | runs |\n|---|---|---|---|---|\n";
        for (const std::string& row : rows) {
            std::cout << row << '\n';
        }
    }

private:
    std::vector<std::string> rows;
};

// Plays the game in real time: each frame is drawn, lasts at least the driver's frame, and moves
// the game's clock on by as long as it really took. `done` is asked after each drawn frame. Returns
// the milliseconds from `start` until it held, less those spent asking.
class RealTime {
public:
    // Keeps a reference into the scenario, which therefore has to outlive this object.
    explicit RealTime(Scenario& scenario) : stage(scenario.GetStage()) {}

    // `asked` is read before `done` runs, so the last question costs nothing, and `asking` takes
    // out the earlier ones. If the first draw ends at 10 ms, its question takes 4 ms and the
    // second draw ends at 40 ms, the result is 36 ms.
    double Until(Clock::time_point start, const std::function<bool()>& done, double patienceMs) {
        Player& player = stage.Current();
        Clock::duration asking{};
        for (Clock::time_point last = Clock::now();;) {
            player.Ask({{"do", "draw"}});
            const Clock::time_point asked = Clock::now();
            if (done()) {
                return Milliseconds(asked - start - asking);
            }
            asking += Clock::now() - asked;
            // Checked only after `done` has said no, so a result that comes late in a slow frame
            // is still returned. The time spent asking counts towards the patience.
            if (Milliseconds(Clock::now() - start) > patienceMs) {
                Fail("it did not come in {} s", patienceMs / 1000);
            }
            // Returns at once when the frame has already taken longer, so slow frames are not
            // padded.
            std::this_thread::sleep_until(last + std::chrono::milliseconds(Stage::FRAME_MS));
            const Clock::time_point now = Clock::now();
            const auto frameMs = static_cast<std::int64_t>(Milliseconds(now - last));
            // The time that passed is given as a single frame, however long it was, so a slow draw
            // makes the game take a bigger step and not several small ones.
            stage.RunInFrames(frameMs, frameMs);
            last = now;
        }
    }

    bool Shows(const std::string& text) {
        return stage.Current().Ask({{"do", "find text"}, {"text", text}, {"within", ""}});
    }

    // Whether an object whose path ends so is on the screen, if only just (a popup grows in).
    bool IsShown(const std::string& path) {
        const json sights = stage.Current().Ask({{"do", "describe"}, {"covers", false}});
        return std::ranges::any_of(sights, [&path](const json& sight) {
            // The slash put in front of both paths makes only whole names match.
            // "Canvas/ShopMenu(Clone)" becomes "/Canvas/ShopMenu", which ends with "/ShopMenu",
            // while "Canvas/BigShopMenu" does not. A path that is just the name matches too.
            const std::string seen = "/" + engine::ReplaceAll(sight["path"], "(Clone)", "");
            return sight["object"] && seen.ends_with("/" + path);
        });
    }

private:
    Stage& stage;
};

// Other programs that share the processor slow the frames down.
std::string LoadAverage() {
    // The first field of this file is the average over one minute. It stays text, as it is only
    // printed.
    std::ifstream averages("/proc/loadavg");
    std::string lastMinute;
    averages >> lastMinute;
    return lastMinute;
}

// The link leads to the running executable, so bare-window is found beside it from any working
// directory.
std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// From starting the process until its first frame is on the screen.
double BareWindowMs() {
    // With exec the shell turns into the window's process, so pclose gets that program's own exit
    // status.
    const std::string command =
        "exec " + (ProgramFolder() / "bare-window").string() + " 2>/dev/null";
    // Taken before popen, so that starting the shell and the process is part of the figure.
    const Clock::time_point start = Clock::now();
    FILE* window = popen(command.c_str(), "r");
    char line[16] = {};
    // Blocks until the window prints its line, or until its output closes without one, which
    // leaves `drew` false.
    const bool drew = window && std::fgets(line, sizeof line, window);
    // Read before pclose, which waits for the process to end; the window's closing is not part of
    // its launch.
    const double spent = Milliseconds(Clock::now() - start);
    // The null test comes first, so pclose is not called without a stream. It does run when
    // nothing was drawn, so the process is still waited for.
    if (!window || pclose(window) != 0 || !drew) {
        Fail("the bare window did not draw");
    }
    return spent;
}

// Plays one prepared game through all the measures in a fixed order. Each step leaves the game
// where the next one starts: the launch ends with an enter, the taps go back by themselves, and
// the fight returns to the city before memory is measured.
class Bench {
public:
    explicit Bench(const std::filesystem::path& setUp)
        : scenario({.skipShots = true}), realTime(scenario) {
        if (!scenario.Play(setUp)) {
            Fail("cannot set the player up from {}", setUp.string());
        }
    }

    void Run(bool launchOnly) {
        // Read before any measuring, because the bench itself raises the average.
        const std::string loadBefore = LoadAverage();
        MeasureLaunch();
        if (launchOnly) {
            report.Print();
            std::cout << fmt::format(
                "\nThe machine's load average over a minute: {} before, {} after.\n", loadBefore,
                LoadAverage());
            return;
        }
        Do("see-not \"PASSIVE INCOME\" within 10");
        // Measured before the fight but reported with it, so the figures are handed on to
        // FightFrames.
        const json city = MeasureFrames("the city", CITY_FRAMES);
        MeasureTaps();
        FightFrames(city);
        MeasureMemory();
        report.Print();
        std::cout << fmt::format(
            "\nThe machine's load average over a minute: {} before, {} after.\n", loadBefore,
            LoadAverage());
    }

private:
    void Do(const std::string& line) { scenario.PlayCommand(line); }

    // The first launch paints every picture; the later ones find most of them kept from it.
    void MeasureLaunch() {
        // Bare windows and launches alternate, so that a busy spell on the machine falls on both.
        // Runs 0 to 3 give four of each; from run 1 on, the game of the run before has to quit
        // first.
        std::vector<double> bare;
        std::vector<double> game;
        for (int run = 0; run <= LAUNCHES; ++run) {
            bare.push_back(BareWindowMs());
            if (run > 0) {
                Do("quit");
            }
            game.push_back(LaunchMs(run));
        }
        Do("enter");
        // The first launch is taken out before the median, which leaves three. With a bare median
        // of 220 ms and a game median of 660 ms, the row shows 3.00 times.
        const double first = game.front();
        game.erase(game.begin());
        report.Add("launch to \"DONE!\", against a bare window", Median(game) / Median(bare),
                   "times", MOST_LAUNCH_RATIO, true,
                   fmt::format("game {} ms, bare window {} ms", Listed(game, "{:.0f}"),
                               Listed(bare, "{:.0f}")));
        report.Add("the first launch, with no pictures kept", first / Median(bare), "times",
                   MOST_LAUNCH_RATIO, true, fmt::format("game {:.0f} ms", first));
    }

    double LaunchMs(int run) {
        Stage& stage = scenario.GetStage();
        // The clock starts before Launch, so the work done inside that call counts as well.
        const Clock::time_point start = Clock::now();
        stage.Current().Launch(static_cast<std::uint64_t>(run) + 1, false);
        return realTime.Until(
            start, [&] { return realTime.Shows("DONE!"); }, LAUNCH_PATIENCE_MS);
    }

    // Logic and drawing a frame, the median of a few runs of frames.
    json MeasureFrames(const std::string& where, int frames) {
        std::vector<double> logic;
        std::vector<double> engineFrames;
        std::vector<double> drawing;
        std::vector<double> fps;
        for (int run = 0; run < MEASURES; ++run) {
            const json times =
                scenario.GetStage().Current().Ask({{"do", "measure"}, {"frames", frames}});
            logic.push_back(times["logicMs"]);
            engineFrames.push_back(times["engineFrameMs"]);
            drawing.push_back(times["drawMs"]);
            // A frame costs its logic plus its drawing: 4 ms and 6 ms make 100 frames a second.
            // The engine's frame is not added, since it is a part of the logic.
            fps.push_back(1000 / (logic.back() + drawing.back()));
        }
        return {{"where", where},
                {"logic", Median(logic)},
                {"logicRuns", Listed(logic, "{:.2f}")},
                {"engineFrame", Median(engineFrames)},
                {"drawing", Median(drawing)},
                {"fps", Median(fps)},
                {"fpsRuns", Listed(fps, "{:.0f}")}};
    }

    void AddFrames(const json& city, const json& fight) {
        for (const json& place : {city, fight}) {
            report.Add(fmt::format("game logic a frame, {}", place["where"].get<std::string>()),
                       place["logic"], "ms", MOST_LOGIC_MS, true,
                       fmt::format("runs {} ms; the engine's frame {:.2f} ms, Qt's polish the rest",
                                   place["logicRuns"].get<std::string>(),
                                   place["engineFrame"].get<double>()));
        }
        // Here the target is a lower bound, so `isUpper` is false.
        report.Add("frames a second, the city", city["fps"], "", LEAST_CITY_FPS, false,
                   fmt::format("runs {}; drawing {:.1f} ms", city["fpsRuns"].get<std::string>(),
                               city["drawing"].get<double>()));
        report.Add("frames a second, a fight", fight["fps"], "", LEAST_FIGHT_FPS, false,
                   fmt::format("runs {}; drawing {:.1f} ms", fight["fpsRuns"].get<std::string>(),
                               fight["drawing"].get<double>()));
    }

    // A tap on each of these, until what it opens is on the screen; then the way back.
    void MeasureTaps() {
        // `target` is what gets tapped, `opened` is the end of the path that IsShown looks for,
        // and `back` is a scenario command that undoes the tap.
        struct Tap {
            std::string target;
            std::string opened;
            std::string back;
        };
        const std::vector<Tap> taps = {
            {"playerProfileButton", "PlayerProfile", "tap profileCloseButton"},
            {"missionSlot1", "UI_PU_M_Mission", "tap UI_PU_M_Mission/closeButton"},
            {"ShopButton", "ShopMenu", "tap CityButton"},
            {"business1009", "SelectedBuildingPanel", "wait 0"},
        };
        std::vector<double> spans;
        std::string detail;
        for (const Tap& tap : taps) {
            spans.push_back(TapMs(tap.target, tap.opened));
            detail +=
                fmt::format("{}{} {:.0f} ms", detail.empty() ? "" : ", ", tap.target, spans.back());
            Do(tap.back);
            // Gives the view time to go before the next target is located.
            Do("wait 1");
        }
        // The slowest tap is judged, not the median: 60, 80, 95 and 70 ms are reported as 95.
        report.Add("tap to popup shown, the slowest", std::ranges::max(spans), "ms", MOST_POPUP_MS,
                   true, detail);
    }

    // From lifting the finger until the first drawn frame that shows `opened`, however small.
    double TapMs(const std::string& target, const std::string& opened) {
        Player& player = scenario.GetStage().Current();
        // Scrolling is off, so the target must already be in view. A problem ends the bench here,
        // before its missing coordinates would be used.
        const json place = player.Ask({{"do", "locate"}, {"target", target}, {"scroll", false}});
        if (place.contains("problem")) {
            Fail("{} {}", target, place["problem"].get<std::string>());
        }
        player.Ask({{"do", "press"}, {"x", place["x"]}, {"y", place["y"]}});
        // Holds the press for two frames before the release. They come before `start`, so they are
        // not part of the wait.
        scenario.GetStage().RunInFrames(Stage::FRAME_MS * 2, Stage::FRAME_MS);
        const Clock::time_point start = Clock::now();
        player.Ask({{"do", "release"}, {"x", place["x"]}, {"y", place["y"]}});
        return realTime.Until(
            start, [&] { return realTime.IsShown(opened); }, POPUP_PATIENCE_MS);
    }

    void FightFrames(const json& city) {
        Do("tap FightsButton");
        Do("tap pvpFightButton");
        Do("tap attackButton");
        Do("see RIVAL in opponentHeader");
        Do("tap startFightButton");
        Do("wait 1");
        const json fight = MeasureFrames("a 5 v 5 fight", FIGHT_FRAMES);
        // Shows that the fight was still going after the last run. Had it ended, some of the
        // frames would have been of the result.
        Do("see-not VICTORY");
        Do("see-not DEFEAT");
        AddFrames(city, fight);
        // Longer than what is left of a fight of about seven seconds, so the way home can be
        // tapped.
        Do("wait 10");
        Do("tap homeButton2");
        Do("tap CityButton");
    }

    void MeasureMemory() {
        const auto memory = [this] {
            return scenario.GetStage().Current().Ask({{"do", "memory"}});
        };
        Do("wait 5");
        // Taken after a wait, as is the later reading, so that both see the game at rest.
        const double before = memory()["residentMb"];
        for (int pause = 0; pause < PAUSES; ++pause) {
            Do("pause");
            Do("away 60");
            Do("resume");
            Do("enter");
        }
        Do("wait 5");
        const json after = memory();
        // Growth from 400 MB to 412 MB is 3 percent. A game that shrank gives a negative figure,
        // which also meets the target.
        const double growth = 100 * (after["residentMb"].get<double>() / before - 1);
        report.Add("memory, the most held", after["peakMb"], "MB", MOST_MEMORY_MB, true,
                   fmt::format("after a launch, four popups and a fight; {:.0f} MB after {} pauses",
                               after["residentMb"].get<double>(), PAUSES));
        report.Add(fmt::format("memory gained over {} pauses and resumes", PAUSES), growth, "%",
                   MOST_GROWTH_PERCENT, true,
                   fmt::format("{:.0f} MB before, {:.0f} MB after", before,
                               after["residentMb"].get<double>()));
    }

    // Members are built in this order, and `realTime` takes its stage from `scenario`, so
    // `scenario` has to stay first.
    Scenario scenario;
    RealTime realTime;
    Report report;
};

}  // namespace

// With --launch, only the launch is measured.
int main(int argc, char** argv) {
    const bool launchOnly = argc > 1 && std::string_view(argv[1]) == "--launch";
    try {
        // The exit status tells whether the bench could run, not whether the targets were reached:
        // a row with "no" still ends in 0, while an exception from the set-up or a step ends in 1.
        Bench(std::filesystem::path(TORCHTOWN_BENCH_FOLDER) / "late_game.inc").Run(launchOnly);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "game-bench: " << error.what() << '\n';
        return 1;
    }
}
