/*
 * Obeys the driver one request at a time: Serve waits on the channel, Answer picks the work by the
 * request's "do", and the reply carries the result with the backend messages and errors gathered
 * since the last one. Backend traffic passes through Line, which fills outbox and empties inbox,
 * while Step puts the driver's events into inbox. Questions about the screen go to the reader, and
 * input goes to the window. A launch must come before "finish" and "settle files", which use the
 * game directly.
 */
#include "apps/dev/driven_game.h"

#include <QElapsedTimer>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/qt/items/picture_shelf.h"
#include "engine/scene/app.h"
#include "engine/scene/later.h"
#include "engine/time/time.h"

namespace apps {
namespace {

using services::TransportEvent;

constexpr double MEASURED_FRAME_SECONDS = 1.0 / 60;

engine::Vec2 PointOf(const nlohmann::json& request) {
    return {request.at("x").get<float>(), request.at("y").get<float>()};
}

}  // namespace

// The game's end of the backend connection. It holds no messages of its own: texts wait in the
// DrivenGame until the next reply takes them, and events until the game polls, so the DrivenGame
// has to outlive it.
class DrivenGame::Line : public services::Transport {
public:
    explicit Line(DrivenGame& game) : game(game) {}

    void Send(std::string text) override { game.outbox.push_back(std::move(text)); }
    // The exchange leaves the inbox empty, so an event is handed over once.
    std::vector<TransportEvent> Poll() override { return std::exchange(game.inbox, {}); }

private:
    DrivenGame& game;
};

DrivenGame::DrivenGame() {
    // The callback keeps a bare pointer to this object and only collects; Serve passes the
    // messages on with its next reply.
    engine::WatchEscapedErrors([this](std::string_view message) { errors.emplace_back(message); });
}

void DrivenGame::Serve() {
    while (const auto request = channel.Receive()) {
        Json result;
        // If Answer throws, result is never assigned and stays null, which is also what a command
        // without an answer gives. The reason then has to be read from the errors.
        engine::RunGuarded([&] { result = Answer(*request); });
        // Built after the work is done, so it carries what this very request caused. Before a
        // launch there is no game, and busy is false.
        channel.Send({{"result", result},
                      {"outbox", std::exchange(outbox, {})},
                      {"errors", std::exchange(errors, {})},
                      {"busy", game && game->Services().Busy()},
                      {"quitting", engine::App::IsQuitting()},
                      {"finishing", finishingUntil.has_value()}});
    }
    // The Line inside the game refers to inbox and outbox, which are declared after game and so
    // would be destroyed before it. Ending the game here keeps them alive for its last calls.
    game.reset();
}

// Questions return their answer at once; commands run through the second chain and end in a null
// result. A missing field makes at() throw, which leaves the rest of the request undone.
DrivenGame::Json DrivenGame::Answer(const Json& request) {
    const std::string what = request.at("do");
    if (what == "locate") {
        return Locate(request.at("target"), request.at("scroll"), request.value("settling", false));
    }
    if (what == "find text") {
        return reader.Shows(request.at("text"), request.at("within"));
    }
    if (what == "describe") {
        return Describe(request.at("covers"));
    }
    if (what == "small texts") {
        Json list = Json::array();
        for (const auto& [sight, size] : reader.SmallTexts(request.at("least"))) {
            list.push_back({{"text", sight.text}, {"path", sight.path}, {"size", size}});
        }
        return list;
    }
    if (what == "passing") {
        return reader.ShowsPassingThings();
    }
    if (what == "waiting") {
        return engine::Later::AnyWaiting();
    }
    if (what == "survey") {
        return Survey();
    }
    if (what == "measure") {
        return Measure(request.at("frames"));
    }
    if (what == "memory") {
        return Memory();
    }
    if (what == "effects") {
        return engine::Mixer::Shared().EffectsStarted();
    }

    if (what == "launch") {
        Launch(request);
    } else if (what == "step") {
        Step(request);
    } else if (what == "pause") {
        engine::App::SetPaused(request.at("paused"));
    } else if (what == "finish") {
        // As the launcher does once the window has closed, on the driver's clock.
        game->Services().StartFinishing();
        // True means that writes are left. Only then is a deadline set, and the steps that follow
        // carry on with the writes; otherwise the reply already says that nothing is finishing.
        if (game->Services().FinishSomeWrites()) {
            finishingUntil = engine::Time::RealNow() +
                             std::chrono::duration<double>(RunningGame::PATIENCE_AT_QUIT).count();
        }
    } else if (what == "type") {
        Type(request.at("text"));
    } else if (what == "key") {
        window.PressKey(request.at("key") == "enter" ? Qt::Key_Return : Qt::Key_Space);
    } else if (what == "resize") {
        window.Resize({request.at("width"), request.at("height")});
    } else if (what == "shot") {
        SavePicture(request.at("file"));
    } else if (what == "draw") {
        window.Draw();
    } else if (what == "settle files") {
        game->Services().WaitForFiles();
    } else {
        // Whatever has no branch above lands here, and Touch takes a word it does not know for a
        // turn of the wheel. A new command therefore needs its own branch before this one.
        Touch(request);
    }
    return {};
}

// The log level, the seed, the clock and the picture folder are set before the game is built, so
// that its constructor already runs under them. With the same seed and time, two launches start
// from the same random numbers and the same date.
void DrivenGame::Launch(const Json& request) {
    engine::Log::SetThreshold(request.at("verbose") ? engine::Log::Level::Info
                                                    : engine::Log::Level::Warning);
    engine::Random::SeedAll(request.at("seed"));
    engine::Time::SetDeviceTimestamp(request.at("now"));

    const std::filesystem::path folder = request.at("folder").get<std::string>();
    engine::PictureShelf::KeepPicturesIn(folder / "pictures");

    services::SettingsFile settings;
    for (const auto& [key, value] : request.at("settings").items()) {
        settings.Set(key, value);
    }
    game = std::make_unique<RunningGame>(
        services::HubOptions{.settings = std::move(settings),
                             .deviceFolder = folder,
                             .transport = std::make_unique<Line>(*this)});
}

// Moves the game on by the given seconds in one of three ways: finishing its writes, paused, or
// running. The events go into the inbox first, so that a poll during this step can already find
// them.
void DrivenGame::Step(const Json& request) {
    for (const Json& event : request.at("inbox")) {
        inbox.push_back({event.at("kind").get<TransportEvent::Kind>(), event.at("text")});
    }
    const double seconds = request.at("seconds");
    if (finishingUntil) {
        engine::Time::SkipRealTime(seconds);
        // The writes are asked first, so even the step that reaches the deadline does some of
        // them. With a deadline of 12 and steps of 1 second from 10, the step to 11 goes on
        // waiting and the step to 12 ends it, whether or not writes are left.
        if (!game->Services().FinishSomeWrites() || engine::Time::RealNow() >= *finishingUntil) {
            finishingUntil.reset();
        }
    } else if (engine::App::IsPaused()) {
        // While paused the window is not stepped, but real time still passes and the end of a
        // frame is still announced to whoever listens for it.
        engine::Time::SkipRealTime(seconds);
        engine::App::onFrameEnd.Raise();
    } else {
        window.Step(seconds);
    }
}

void DrivenGame::Touch(const Json& request) {
    const std::string what = request.at("do");
    if (what == "press") {
        window.Press(PointOf(request));
    } else if (what == "move") {
        window.Move(PointOf(request));
    } else if (what == "release") {
        window.Release(PointOf(request));
    } else {
        window.TurnWheel(PointOf(request), request.at("notches"));
    }
}

// Replaces what the focused field holds: select all, delete, then one key press a character. Going
// by code points keeps a character such as an emoji, which takes two UTF-16 units, in a single
// press.
void DrivenGame::Type(const std::string& text) {
    window.PressKey(Qt::Key_A, "", Qt::ControlModifier);
    window.PressKey(Qt::Key_Backspace);
    for (const char32_t character : QString::fromStdString(text).toUcs4()) {
        window.PressKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    }
}

DrivenGame::Json DrivenGame::Locate(const std::string& target, bool scroll, bool settling) const {
    const std::vector<Sight> matches = ScreenReader::Matching(reader.Sights(scroll), target);
    if (matches.empty()) {
        return {{"problem", "is not on the screen"}};
    }
    if (scroll) {
        // The positions read before scrolling are stale now, so the search runs again. It passes
        // false for scroll, which ends the recursion after one round and demands that the target
        // really is in view.
        ScreenReader::ScrollIntoView(matches.front());
        return Locate(target, false, settling);
    }
    // Matches come best first, so this takes the best one that a tap would reach: if the first of
    // three is covered and the second is not, the second wins. Only when each is covered does the
    // answer name what covers the first.
    const auto free = std::ranges::find_if(
        matches, [this](const Sight& sight) { return reader.CoverOf(sight).empty(); });
    if (free == matches.end()) {
        return {{"problem", "is covered by " + reader.CoverOf(matches.front())}};
    }
    // A player waits for it to come to rest, unless he is quicker on purpose.
    if (free->isSettling && !settling) {
        return {{"problem", "is not taking taps yet"}};
    }
    return {{"x", free->center.x},
            {"y", free->center.y},
            {"disabled", free->isDisabled},
            {"settling", free->isSettling}};
}

// Without withCovers nothing fills coveredBy, so "covered" is then false for each sight and says
// nothing about it.
DrivenGame::Json DrivenGame::Describe(bool withCovers) const {
    Json list = Json::array();
    for (const Sight& sight : reader.Sights(false, withCovers)) {
        list.push_back({{"text", sight.text},
                        {"path", sight.path},
                        {"x", sight.center.x},
                        {"y", sight.center.y},
                        {"object", sight.isObject},
                        {"tappable", sight.isTappable},
                        {"disabled", sight.isDisabled},
                        {"settling", sight.isSettling},
                        {"covered", !sight.coveredBy.empty()}});
    }
    return list;
}

// Less than a description, and much quicker.
DrivenGame::Json DrivenGame::Survey() const {
    // One reading of the screen serves all three lists. A button without a text of its own shows
    // up among the objects too.
    const std::vector<Sight> sights = reader.Sights();
    Json buttons = Json::array();
    for (const Sight& sight : reader.Pressable(sights)) {
        buttons.push_back({{"path", sight.path},
                           {"x", engine::ToInt(sight.center.x)},
                           {"y", engine::ToInt(sight.center.y)},
                           {"takesText", sight.item->property("placeholder").isValid()}});
    }
    std::vector<std::pair<int, int>> objects;
    std::vector<std::string> texts;
    for (const Sight& sight : sights) {
        if (sight.text.empty()) {
            objects.emplace_back(engine::ToInt(sight.center.x), engine::ToInt(sight.center.y));
        } else {
            texts.push_back(sight.text);
        }
    }
    return {{"buttons", std::move(buttons)}, {"objects", objects}, {"texts", texts}};
}

// Gives averages a frame, so frames must be at least 1; with 0 the divisions yield NaN, which JSON
// writes as null. The picture grabbed first lies outside the timed laps.
DrivenGame::Json DrivenGame::Measure(int frames) {
    window.Grab();
    double logic = 0;
    double engineFrames = 0;
    double drawing = 0;
    QElapsedTimer timer;
    // Nanoseconds to milliseconds: 2500000 becomes 2.5.
    const auto lap = [&timer] { return static_cast<double>(timer.nsecsElapsed()) / 1e6; };
    for (int frame = 0; frame < frames; ++frame) {
        timer.start();
        engineFrames += window.Step(MEASURED_FRAME_SECONDS);
        logic += lap();
        timer.start();
        window.Draw();
        drawing += lap();
    }
    return {{"logicMs", logic / frames},
            {"engineFrameMs", engineFrames / frames},
            {"drawMs", drawing / frames}};
}

// In megabytes: what the process holds now, and the most it has held.
DrivenGame::Json DrivenGame::Memory() {
    // Linux only: elsewhere the file does not open, the loop never runs and the answer is an empty
    // object.
    std::ifstream status("/proc/self/status");
    Json sizes = Json::object();
    for (std::string line; std::getline(status, line);) {
        for (const auto& [field, name] :
             {std::pair{"VmRSS:", "residentMb"}, {"VmHWM:", "peakMb"}}) {
            if (line.starts_with(field)) {
                // The kernel gives kilobytes. For "VmRSS:   204800 kB", stod skips the blanks,
                // stops before the unit and yields 204800, which makes 200.
                sizes[name] = std::stod(line.substr(std::strlen(field))) / 1024;
            }
        }
    }
    return sizes;
}

void DrivenGame::SavePicture(const std::string& file) {
    // Qt reports a failed save only by returning false, so it is turned into an error here to
    // reach the driver.
    if (!window.Grab().save(QString::fromStdString(file))) {
        throw engine::Error("cannot write " + file);
    }
}

}  // namespace apps
