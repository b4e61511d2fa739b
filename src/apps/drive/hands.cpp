/*
 * Plays one player's input and looks at the screen by sending requests to the game that the stage
 * has current. A gesture first finds its point through Reach, which waits until the target can be
 * used and stands still, then sends press, move and release with frames run in between. A check
 * polls the game through RunUntil and calls Fail once its patience is spent. Nothing about the
 * screen is kept between calls, so every look is a fresh request.
 */
#include "apps/drive/hands.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>

#include "apps/drive/failure.h"
#include "engine/text/text_tools.h"

namespace apps {
namespace {

using engine::Vec2;
using nlohmann::json;

// Serves both as the length of a plain press and as the pause after a release.
constexpr std::int64_t TAP_MS = 2 * Stage::FRAME_MS;

// A target that bobs for ever is tapped where it is after this long.
constexpr std::int64_t STANDSTILL_PATIENCE_MS = 600;

// Enough of a path to tell things apart.
constexpr int PRINTED_PATH_NAMES = 3;

// The slash in front makes a comparison of path ends stop at whole names: "/BigButton" does not
// end with "/Button".
std::string WithoutClones(const json& path) {
    return "/" + engine::ReplaceAll(path, "(Clone)", "");
}

std::string EndOfPath(const json& fullPath) {
    const std::string path = WithoutClones(fullPath);
    std::size_t start = path.size();
    // Each round steps back one slash, so "A/B/C/D" gives "B/C/D". A shorter path such as "A/B"
    // stops at the leading slash, where start is 0, and comes back whole; going on would wrap
    // start - 1 around.
    for (int i = 0; i < PRINTED_PATH_NAMES && start > 0; ++i) {
        start = path.rfind('/', start - 1);
    }
    return path.substr(start + 1);
}

}  // namespace

void Hands::Tap(const std::string& target) {
    Hold(target, TAP_MS);
}

// Only the first target gets the patience of Reach. The second is looked up after the first
// release and its two frames.
void Hands::DoubleTap(const std::string& target, const std::string& second) {
    Vec2 point = Reach(target);
    for (int tap = 0; tap < 2; ++tap) {
        if (tap == 1 && !second.empty()) {
            point = ReachAtOnce(second);
        }
        Touch("press", point);
        stage.Run(TAP_MS);
        Touch("release", point);
        stage.Run(TAP_MS);
    }
}

// Where a quick finger lands on what has only just come up, with no time to let it settle.
Vec2 Hands::ReachAtOnce(const std::string& target) {
    json place;
    // With `settling` set, a target that is still coming up is also to be found, and the answer
    // tells whether it is.
    const auto isThere = [&] { return !(place = Locate(target, false, true)).contains("problem"); };
    if (!stage.RunUntil(isThere, TAP_MS)) {
        Fail("\"{}\" {} at the second tap", target, place["problem"].get<std::string>());
    }
    // The second tap is meant for something that takes no taps yet. If it already does, the
    // scenario would test an ordinary tap, so that fails too.
    if (!place["settling"]) {
        Fail("\"{}\" was already taking taps at the second tap", target);
    }
    return {place["x"], place["y"]};
}

void Hands::Hold(const std::string& target, std::int64_t milliseconds) {
    const Vec2 point = Reach(target);
    Touch("press", point);
    stage.Run(milliseconds);
    Touch("release", point);
    stage.Run(TAP_MS);
}

void Hands::Drag(const std::string& target, Vec2 by, std::int64_t milliseconds) {
    const Vec2 start = Reach(target);
    Touch("press", start);
    // Whole frames only, and at least one, so that a very short drag neither divides by zero nor
    // skips the move. Three and a half frames give 3 moves, to one third, two thirds and the whole
    // of `by`.
    const std::int64_t moves = std::max<std::int64_t>(1, milliseconds / Stage::FRAME_MS);
    for (std::int64_t move = 1; move <= moves; ++move) {
        stage.Run(Stage::FRAME_MS);
        Touch("move", start + by * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    // The finger rests for a frame at its end point, so the last move and the release do not fall
    // together.
    stage.Run(Stage::FRAME_MS);
    Touch("release", start + by);
    stage.Run(TAP_MS);
}

void Hands::TurnWheel(const std::string& target, int notches) {
    const Vec2 point = Reach(target);
    stage.Current().Ask({{"do", "wheel"}, {"x", point.x}, {"y", point.y}, {"notches", notches}});
    stage.Run(TAP_MS);
}

void Hands::Type(const std::string& target, const std::string& text) {
    // The request to type names no target, so the tap has to choose the field first.
    Tap(target);
    stage.Current().Ask({{"do", "type"}, {"text", text}});
    stage.Run(TAP_MS);
}

void Hands::ScrollTo(const std::string& target) {
    // Each poll asks the game to scroll as well as to look. The outcome is dropped here because
    // Reach looks again, and fails with the game's own reason if the target is still not to be
    // had.
    stage.RunUntil([&] { return !Locate(target, true).contains("problem"); }, USUAL_PATIENCE_MS);
    Reach(target);
}

void Hands::See(const std::string& text, const std::string& within, std::int64_t patienceMs) {
    if (!stage.RunUntil([&] { return Shows(text, within); }, patienceMs)) {
        Fail("\"{}\" is not on the screen", text);
    }
}

void Hands::SeeNot(const std::string& text, const std::string& within, std::int64_t patienceMs) {
    if (!stage.RunUntil([&] { return !Shows(text, within); }, patienceMs)) {
        Fail("\"{}\" is on the screen", text);
    }
}

void Hands::SeeObject(const std::string& path, bool wanted) {
    const auto isIt = [&path](const json& sight) {
        return sight["object"] && WithoutClones(sight["path"]).ends_with(WithoutClones(path));
    };
    // With `wanted` false this waits until not one object matches.
    if (!stage.RunUntil([&] { return std::ranges::any_of(Sights(), isIt) == wanted; },
                        USUAL_PATIENCE_MS)) {
        Fail("{} is {}", path, wanted ? "not on the screen" : "on the screen");
    }
}

void Hands::SeeDisabled(const std::string& target, bool wanted) {
    Reach(target);
    // An answer without "disabled" counts as the opposite of what is wanted, so a target that
    // vanishes meanwhile cannot pass the check.
    if (!stage.RunUntil([&] { return Locate(target).value("disabled", !wanted) == wanted; },
                        USUAL_PATIENCE_MS)) {
        Fail("{} is {}", target, wanted ? "not disabled" : "disabled");
    }
}

void Hands::SeeLegible(double leastSize) {
    // A button that bounces from a tap, or a popup that grows in, is small only for a moment.
    json small;
    const auto isLegible = [&] {
        // Keeps the latest answer for the report below. For a least size of 20 it asks for 19.95,
        // so a rounding error in a scaled size is no failure.
        small = stage.Current().Ask({{"do", "small texts"}, {"least", leastSize - SIZE_TOLERANCE}});
        return small.empty();
    };
    if (stage.RunUntil(isLegible, SETTLING_MS)) {
        return;
    }
    std::string list;
    for (const json& text : small) {
        list += fmt::format("\n  \"{}\" at {:.1f}, in {}", text["text"].get<std::string>(),
                            text["size"].get<float>(), text["path"].get<std::string>());
    }
    Fail("{} texts are smaller than {}:{}", small.size(), leastSize, list);
}

// Prints a line with position, path end and text for what is in front, and gathers covered texts
// into one last line. Things that have no text and take no taps are left out.
void Hands::PrintScreen(std::ostream& out) {
    std::string behind;
    for (const json& sight : Sights(true)) {
        const std::string text = sight["text"];
        if (sight["covered"]) {
            behind += text.empty() ? "" : fmt::format(" \"{}\"", text);
        } else if (sight["tappable"] || !text.empty()) {
            const std::string button = sight["disabled"] ? "[disabled]" : "[tap]";
            out << fmt::format("{:5.0f},{:5.0f}  {}  {}\n", sight["x"].get<float>(),
                               sight["y"].get<float>(), EndOfPath(sight["path"]),
                               text.empty() ? button : '"' + text + '"');
        }
    }
    if (!behind.empty()) {
        out << "covered:" << behind << '\n';
    }
}

Vec2 Hands::Reach(const std::string& target) {
    // A target such as "@540,960" is used as it stands, without asking the game or waiting. Both
    // numbers must be there, or it is looked up like any other target.
    if (Vec2 point; std::sscanf(target.c_str(), "@%f,%f", &point.x, &point.y) == 2) {
        return point;
    }

    json place;
    const auto isFree = [&] { return !(place = Locate(target)).contains("problem"); };
    if (stage.RunUntil(isFree, USUAL_PATIENCE_MS)) {
        // A press on something that slides away would be lifted beside it.
        json before;
        // isFree runs first and refreshes `place`, which is then compared with the one from the
        // poll before. The first poll compares with null, so at least two equal answers in a row
        // are needed.
        stage.RunUntil([&] { return isFree() && std::exchange(before, place) == place; },
                       STANDSTILL_PATIENCE_MS);
    }
    // Covers both waits: the target may never have been free, or may have been lost while it was
    // watched for standstill.
    if (place.contains("problem")) {
        Fail("\"{}\" {}", target, place["problem"].get<std::string>());
    }
    return {place["x"], place["y"]};
}

json Hands::Locate(const std::string& target, bool scroll, bool settling) {
    return stage.Current().Ask(
        {{"do", "locate"}, {"target", target}, {"scroll", scroll}, {"settling", settling}});
}

json Hands::Sights(bool withCovers) {
    return stage.Current().Ask({{"do", "describe"}, {"covers", withCovers}});
}

bool Hands::Shows(const std::string& text, const std::string& within) {
    return stage.Current().Ask({{"do", "find text"}, {"text", text}, {"within", within}});
}

void Hands::Touch(const char* how, Vec2 point) {
    stage.Current().Ask({{"do", how}, {"x", point.x}, {"y", point.y}});
}

}  // namespace apps
