/*
 * Plays scenario files line by line: the first word of a line picks a closure from a map, and the
 * closure reads its own arguments from the rest. The constructor fills that map, and Play,
 * PlayFile and PlayLine lead to it; `include` and `quiet` lead from a command back into playing.
 * The commands share one stage, and reach what is on the screen mostly through the hands. A
 * failure is an exception that ends the whole run and is caught in Play, which reads from the
 * stack of places where it happened.
 */
#include "apps/drive/scenario.h"

#include <fstream>
#include <iostream>

#include "apps/drive/failure.h"

namespace apps {
namespace {

using nlohmann::json;

constexpr std::int64_t LOAD_PATIENCE_MS = 30'000;
constexpr std::int64_t USUAL_DRAG_MS = 200;
// Stops a file that includes itself. A chain of 16 files plays, and the 17th is refused.
constexpr std::size_t DEEPEST_INCLUDE = 16;
constexpr int MEASURED_FRAMES = 120;
// The least size of text that the kit allows, in design units.
constexpr double LEAST_TEXT_SIZE = 26;
// A banner stays about 2.5 s and a spray of rewards about 1 s; a picture waits for them.
constexpr std::int64_t PASSING_PATIENCE_MS = 4'000;

// `see TEXT [in PATH] [within SECONDS]`
struct Look {
    std::string text;
    // Empty when the line has no `in`.
    std::string inside;
    std::int64_t patienceMs;
};

// The text comes first, and then the options in either order; if one is repeated, the last counts.
// An unquoted text shows up as an unknown option: `see LEVEL UP` looks for "LEVEL" and fails at
// "UP".
Look ReadLook(Arguments& arguments, std::int64_t usualPatienceMs) {
    Look look{.text = arguments.Word(), .patienceMs = usualPatienceMs};
    while (!arguments.AtEnd()) {
        const std::string option = arguments.Word();
        if (option == "in") {
            look.inside = arguments.Word();
        } else if (option == "within") {
            look.patienceMs = arguments.SecondsAsMilliseconds();
        } else {
            Fail("a text with blanks needs double quotes");
        }
    }
    return look;
}

}  // namespace

// The commands capture `this`, so they work only as long as the scenario stays where it was built.
Scenario::Scenario(Options options) : options(std::move(options)) {
    AddDeviceCommands();
    AddDatabaseCommands();
    AddTouchCommands();
    AddLookCommands();
    AddMishapCommands();
    AddPlaythroughCommands();
    commands["include"] = [this](Arguments& line) {
        // A relative name starts from the folder of the file that includes it, not from the
        // working folder.
        PlayFile(places.back().first.parent_path() / line.Word());
    };
}

bool Scenario::Play(const std::filesystem::path& file) {
    try {
        PlayFile(file);
        return true;
    } catch (const std::exception& error) {
        // PlayFile pops a place only when a file ends well, so after a throw the whole chain is
        // still here, outermost first: "a.txt:3: b.txt:7: " and then the message.
        for (const auto& [source, line] : places) {
            std::cerr << source.string() << ':' << line << ": ";
        }
        std::cerr << error.what() << '\n';
        PrintScreenIfAny();
        return false;
    }
}

void Scenario::PlayFile(const std::filesystem::path& file) {
    std::ifstream opened(file);
    // The name "-" is also tried as a file above, but that stream is then left alone.
    std::istream& lines = file == "-" ? std::cin : opened;
    // Checked before the new place is pushed, so the failure is reported at the line that includes
    // the file, not inside it.
    if (!lines || places.size() == DEEPEST_INCLUDE) {
        Fail("cannot play {}", file.string());
    }
    places.emplace_back(file, 0);
    for (std::string line; std::getline(lines, line);) {
        // Counted before the line is played, so that lines start at 1 and a failure names the line
        // that caused it.
        ++places.back().second;
        PlayLine(line);
    }
    places.pop_back();
}

void Scenario::PlayLine(const std::string& line) {
    // Looks at the line as written, so one without words is dropped before anything is expanded.
    if (Arguments(line).AtEnd()) {
        return;
    }
    // Expansion comes before the split into words, so quotes and blanks are judged in the expanded
    // line.
    Arguments arguments(stage.Expand(line));
    const std::string name = arguments.Word();
    if (!commands.contains(name)) {
        Fail("there is no command \"{}\"", name);
    }
    commands.at(name)(arguments);
    // The command takes its words from this same object, so whatever is left was not understood.
    // By now the command has already acted; the check only keeps a mistyped line from passing
    // unnoticed.
    if (!arguments.AtEnd()) {
        Fail("\"{}\" is left over; a text with blanks needs double quotes", arguments.Rest());
    }
}

// Runs while another failure is being reported. An error of its own, such as from a game that is
// not running, must not escape, or Play would throw instead of returning false.
void Scenario::PrintScreenIfAny() {
    try {
        hands.PrintScreen(std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "(no screen: " << error.what() << ")\n";
    }
}

void Scenario::AddDeviceCommands() {
    commands["player"] = [this](Arguments& line) {
        const std::string name = line.Word();
        // Settled before the second word is read, because reading it uses it up. A bare name signs
        // in.
        const bool signedOut = !line.AtEnd();
        if (signedOut && line.Word() != "signed-out") {
            Fail("only \"signed-out\" may follow the name");
        }
        stage.SwitchTo(name, !signedOut);
    };
    commands["setting"] = [this](Arguments& line) {
        // The key needs a statement of its own: in an assignment the right side is evaluated
        // first, so two reads in one line would swap key and value.
        const std::string key = line.Word();
        stage.Current().settings[key] = line.Word();
    };
    commands["preference"] = [this](Arguments& line) {
        // The order in which a call's arguments are evaluated is not fixed, so the word before the
        // JSON is taken first.
        const std::string key = line.Word();
        stage.Current().SetPreference(key, json::parse(line.Rest()));
    };
    commands["achieved"] = [this](Arguments& line) {
        const std::string achievement = line.Word();
        // A bare name marks the achievement as reached, and a following "no" takes it back.
        const bool achieved = line.AtEnd();
        if (!achieved && line.Word() != "no") {
            Fail("only \"no\" may follow the achievement");
        }
        stage.Current().SetAchieved(achievement, achieved);
    };
    commands["window"] = [this](Arguments& line) {
        // Read apart from the height, since two reads within one call could happen in either
        // order.
        const int width = static_cast<int>(line.Number());
        stage.Current().Resize(width, static_cast<int>(line.Number()));
    };
    commands["seed"] = [this](Arguments& line) {
        // Holds for the next start; each start after that takes the number one higher, until
        // another `seed`.
        nextSeed = static_cast<std::uint64_t>(line.Number());
    };

    commands["start"] = [this](Arguments&) { Start(); };
    commands["enter"] = [this](Arguments&) { Enter(); };
    commands["quit"] = [this](Arguments&) { stage.Quit(); };
    commands["kill"] = [this](Arguments&) { stage.Current().Kill(); };
    commands["pause"] = [this](Arguments&) {
        stage.Current().SetPaused(true);
        stage.Run(Stage::FRAME_MS);
    };
    commands["resume"] = [this](Arguments&) { stage.Current().SetPaused(false); };
    commands["see-closed"] = [this](Arguments&) {
        // Gives the game time to close by itself; nothing here makes it quit.
        if (!stage.RunUntil([this] { return !stage.Current().IsRunning(); },
                            Hands::USUAL_PATIENCE_MS)) {
            Fail("the game is still running");
        }
    };

    commands["wait"] = [this](Arguments& line) {
        const std::int64_t length = line.SecondsAsMilliseconds();
        // With one number the time runs in one go; a second one, also in seconds, is handed to
        // RunInFrames.
        line.AtEnd() ? stage.Run(length) : stage.RunInFrames(length, line.SecondsAsMilliseconds());
    };
    commands["away"] = [this](Arguments& line) { stage.Skip(line.SecondsAsMilliseconds()); };
    commands["online"] = [this](Arguments&) {
        stage.Current().SetNetwork(Player::Network::Online);
    };
    commands["offline"] = [this](Arguments&) {
        stage.Current().SetNetwork(Player::Network::Offline);
    };
    commands["silent"] = [this](Arguments&) {
        stage.Current().SetNetwork(Player::Network::Silent);
    };
}

void Scenario::AddDatabaseCommands() {
    commands["set"] = [this](Arguments& line) {
        const std::string path = line.Word();
        // The JSON is the rest of the line, so it may hold blanks without being quoted as one
        // word. Malformed JSON throws and so fails the line.
        stage.Backend().Set(path, json::parse(line.Rest()));
    };
    commands["get"] = [this](Arguments& line) {
        stage.Settle();
        // The flush lets a program that reads the output through a pipe have the answer at once.
        std::cout << stage.Backend().Get(line.Word()) << std::endl;
    };
    commands["expect"] = [this](Arguments& line) {
        const std::string path = line.Word();
        const json wanted = json::parse(line.Rest());
        // Capturing the local by reference works because Expect calls the check before it returns
        // and does not keep it.
        Expect(path, wanted.dump(), [&wanted](const json& value) { return value == wanted; });
    };
    commands["expect-not"] = [this](Arguments& line) {
        const std::string path = line.Word();
        const json unwanted = json::parse(line.Rest());
        Expect(path, "anything else", [&unwanted](const json& value) { return value != unwanted; });
    };
    commands["expect-between"] = [this](Arguments& line) {
        const std::string path = line.Word();
        const double low = line.Number();
        const double high = line.Number();
        // Both ends belong to the range. A value that is no number, null included, fails.
        Expect(path, fmt::format("{} to {}", low, high), [=](const json& value) {
            return value.is_number() && value >= low && value <= high;
        });
    };
    commands["expect-count"] = [this](Arguments& line) {
        const std::string path = line.Word();
        const double count = line.Number();
        Expect(path, fmt::format("{} children", count), [count](const json& value) {
            // Anything but an object counts as having no children, so a count of 0 also holds for
            // null or a plain value.
            return static_cast<double>(value.is_object() ? value.size() : 0) == count;
        });
    };
    commands["refuse-read"] = [this](Arguments& line) {
        // Refusing and stalling share one map, so for the same path the later command replaces the
        // earlier. The fault belongs to the player who is current now and stays behind on a
        // switch.
        stage.Current().readFaults[line.Word()] = Player::Fault::Refuse;
    };
    commands["stall-read"] = [this](Arguments& line) {
        stage.Current().readFaults[line.Word()] = Player::Fault::Stall;
    };
    commands["stall-write"] = [this](Arguments& line) {
        stage.Current().stalledWrites.insert(line.Word());
    };
    commands["job"] = [this](Arguments& line) { stage.Backend().RunJob(line.Word()); };
    commands["populate"] = [this](Arguments&) { stage.Backend().Populate(); };
}

void Scenario::AddTouchCommands() {
    commands["tap"] = [this](Arguments& line) { hands.Tap(line.Word()); };
    commands["double-tap"] = [this](Arguments& line) {
        const std::string target = line.Word();
        hands.DoubleTap(target, line.AtEnd() ? "" : line.Word());
    };
    commands["scroll-to"] = [this](Arguments& line) { hands.ScrollTo(line.Word()); };
    commands["hold"] = [this](Arguments& line) {
        const std::string target = line.Word();
        hands.Hold(target, line.SecondsAsMilliseconds());
    };
    commands["drag"] = [this](Arguments& line) {
        const std::string target = line.Word();
        // Braces evaluate from left to right, so x is read before y; a call with parentheses would
        // not promise that.
        const engine::Vec2 by{static_cast<float>(line.Number()), static_cast<float>(line.Number())};
        hands.Drag(target, by, line.AtEnd() ? USUAL_DRAG_MS : line.SecondsAsMilliseconds());
    };
    commands["wheel"] = [this](Arguments& line) {
        const std::string target = line.Word();
        hands.TurnWheel(target, static_cast<int>(line.Number()));
    };
    commands["type"] = [this](Arguments& line) {
        const std::string target = line.Word();
        hands.Type(target, line.Word());
    };
    commands["submit"] = [this](Arguments&) {
        stage.Current().Ask({{"do", "key"}, {"key", "enter"}});
    };
    commands["shake"] = [this](Arguments&) {
        stage.Current().Ask({{"do", "key"}, {"key", "space"}});
    };
}

void Scenario::AddLookCommands() {
    commands["see"] = [this](Arguments& line) {
        // `see` waits by default, while `see-not` below has no patience unless `within` gives it
        // some: a text that is still fading needs `see-not TEXT within 2`.
        const Look look = ReadLook(line, Hands::USUAL_PATIENCE_MS);
        hands.See(look.text, look.inside, look.patienceMs);
    };
    commands["see-not"] = [this](Arguments& line) {
        const Look look = ReadLook(line, 0);
        hands.SeeNot(look.text, look.inside, look.patienceMs);
    };
    commands["shown"] = [this](Arguments& line) { hands.SeeObject(line.Word(), true); };
    commands["hidden"] = [this](Arguments& line) { hands.SeeObject(line.Word(), false); };
    commands["enabled"] = [this](Arguments& line) { hands.SeeDisabled(line.Word(), false); };
    commands["disabled"] = [this](Arguments& line) { hands.SeeDisabled(line.Word(), true); };
    commands["legible"] = [this](Arguments& line) {
        hands.SeeLegible(line.AtEnd() ? LEAST_TEXT_SIZE : line.Number());
    };
    commands["quiet"] = [this](Arguments& line) {
        // The inner command is a single word and so needs quotes when it has arguments, as in
        // `quiet "tap OK"`. It goes through PlayLine and may be any command.
        const std::string command = line.Word();
        const auto effects = [this] {
            return stage.Current().Ask({{"do", "effects"}}).get<std::uint64_t>();
        };
        // The game's count is compared, not reset, so sounds made before this line do not matter.
        const std::uint64_t before = effects();
        PlayLine(command);
        if (effects() != before) {
            Fail("\"{}\" made a sound", command);
        }
    };
    commands["screen"] = [this](Arguments&) {
        hands.PrintScreen(std::cout);
        std::cout.flush();
    };
    commands["shot"] = [this](Arguments& line) {
        const std::string file = line.Word();
        // Without "as-is" the picture waits for passing things to leave the view.
        const bool asItIs = !line.AtEnd();
        if (asItIs && line.Word() != "as-is") {
            Fail("only \"as-is\" may follow the file");
        }
        Shoot(file, asItIs);
    };
    commands["measure"] = [this](Arguments& line) { Measure(line.Word()); };
}

void Scenario::Start() {
    // The seed moves on with each launch: after `seed 5`, two starts in round 0 use 5 and 6.
    stage.Current().Launch(SeedFor(nextSeed++), options.verbose);
    stage.Run(Stage::FRAME_MS);
}

// Also takes a running game through the load that follows a resume. The menus that the game makes
// after the load are all made before the next line, as they would be before a player's next tap.
void Scenario::Enter() {
    if (!stage.Current().IsRunning()) {
        Start();
    }
    // The tap can only come once the load has put up its button, and the wait below only makes
    // sense once the button is gone.
    hands.See("DONE!", "", LOAD_PATIENCE_MS);
    hands.Tap("DONE!");
    hands.SeeNot("DONE!", "", Hands::USUAL_PATIENCE_MS);
    // The result is not used: when the patience runs out, the scenario simply goes on.
    stage.RunUntil(
        [this] {
            return !stage.Current().Ask({{"do", "waiting"}}).get<bool>();
        },
        LOAD_PATIENCE_MS);
}

// A step `*` of the path stands for every key stored there, of which there must be one at least.
void Scenario::Expect(const std::string& path, const std::string& wanted,
                      const std::function<bool(const json&)>& holds) {
    stage.Settle();
    const std::size_t star = path.find("/*");
    // Only a star right after a slash counts. Without one, this is the end of the recursion and
    // the value itself is judged.
    if (star == std::string::npos) {
        const json value = stage.Backend().Get(path);
        if (!holds(value)) {
            Fail("{} is {}, expected {}", path, value.dump(), wanted);
        }
        return;
    }
    const std::string above = path.substr(0, star);
    const json children = stage.Backend().Get(above);
    // Without this check a star over nothing would pass, since the loop below would have no child
    // to refuse.
    if (!children.is_object() || children.empty()) {
        Fail("{} holds nothing, expected {} below it", above, wanted);
    }
    for (const auto& [key, child] : children.items()) {
        Expect(above + "/" + key + path.substr(star + 2), wanted, holds);
    }
}

void Scenario::Shoot(const std::filesystem::path& file, bool asItIs) {
    // Leaves before the wait too, so a run without pictures can spend less game time here than one
    // with them.
    if (options.skipShots) {
        return;
    }
    if (!asItIs) {
        // After the patience runs out, the picture is taken all the same.
        stage.RunUntil(
            [this] {
                return !stage.Current().Ask({{"do", "passing"}}).get<bool>();
            },
            PASSING_PATIENCE_MS);
    }
    // A picture goes to the folder named after the played file's own (city, goons, ...), so that
    // each subsystem's pictures end up together; a line that names that folder first need not.
    const std::filesystem::path subsystem = places.front().first.parent_path().filename();
    // In a file of the folder city, `shot city/hall.png` and `shot hall.png` both end up as
    // city/hall.png below the shot folder. Standard input has no folder, so its pictures go
    // straight into the shot folder. Included files do not change this, as the outermost file
    // decides.
    std::filesystem::path inside = file;
    if (!subsystem.empty() && *file.begin() == subsystem) {
        inside = file.lexically_relative(subsystem);
    }
    // An absolute path means the same whatever the working folder of the one who writes the
    // picture. The folder has to exist before the game is asked.
    const std::filesystem::path target = absolute(options.shotFolder / subsystem / inside);
    create_directories(target.parent_path());
    stage.Current().Ask({{"do", "shot"}, {"file", target}});
}

void Scenario::Measure(const std::string& name) {
    const json times = stage.Current().Ask({{"do", "measure"}, {"frames", MEASURED_FRAMES}});
    const double logic = times["logicMs"];
    const double drawing = times["drawMs"];
    // The rate is worked out, not counted, with drawing taken to follow the logic: 2 ms and 8 ms
    // give 1000 / 10 = 100 frames a second.
    fmt::print("{}: logic {:.2f} ms, drawing {:.1f} ms, {:.0f} frames a second\n", name, logic,
               drawing, 1000 / (logic + drawing));
}

}  // namespace apps
