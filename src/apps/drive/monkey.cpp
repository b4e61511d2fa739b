/*
 * Drives the game with random scenario lines. Each round surveys the screen in Look, which also
 * judges it, and then lets Act choose one habit by weight and wait a little. Habits work on the
 * buttons and objects of the last survey and send their lines through Do, which keeps the latest
 * ones for the report when Play fails. All chance comes from the one seeded generator, so an
 * added, dropped or reordered draw changes every run after it.
 */
#include "apps/drive/monkey.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "apps/drive/failure.h"
#include "apps/drive/hostile_values.h"

namespace apps {
namespace {

using engine::Vec2;
using nlohmann::json;

constexpr std::size_t LINES_REPORTED = 40;

// Whoever can tap one of these can get anywhere.
constexpr std::array HOME_BUTTONS = {"/CityButton", "/guestButton"};
// Left out of the buttons to pick from, though the game may show it.
constexpr std::string_view CHEATS_BUTTON = "/cheatsButton";

// A restart is a way out of anything, so a monkey that may be trapped is not allowed one.
constexpr int ACTIONS_UNTIL_SUSPECT = 40;
// Counted in surveys in a row that showed neither a home button nor a new wording.
constexpr int ACTIONS_UNTIL_TRAPPED = 600;

// A slow phone's frames, which also make a long run affordable.
constexpr double FRAME_SECONDS = 0.1;

// Writes a point as a target that Hands takes without a lookup, such as "@540,960".
std::string At(Vec2 point) {
    return fmt::format("@{:.0f},{:.0f}", point.x, point.y);
}

// A counter that ticks is nothing new, and the fortieth row of a list is like the first.
std::string WithoutDigits(std::string text) {
    // "Level 12" and "Level 7" both become "Level ", and so count as one.
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

template <class Range, class WeightOf>
const auto& PickByWeight(const Range& range, engine::Random& random, const WeightOf& weightOf) {
    // Draws a point on the summed weights and walks along until it is passed. With weights 2, 1
    // and 1 a draw of 2.5 leaves 0.5 after the first entry and -0.5 after the second, which is
    // picked. An entry of weight 0 cannot take `left` below zero. The range must not be empty.
    float total = 0;
    for (const auto& entry : range) {
        total += weightOf(entry);
    }
    float left = random.Float(0, total);
    const auto found = std::ranges::find_if(
        range, [&](const auto& entry) { return (left -= weightOf(entry)) < 0; });
    return found == range.end() ? range.front() : *found;
}

}  // namespace

Monkey::Monkey(Stage& stage, PlayLine playLine, std::uint64_t seed)
    : stage(stage), playLine(std::move(playLine)), random(seed) {}

void Monkey::Play(int actions) {
    int action = 0;
    try {
        while (++action <= actions) {
            // The last action may have ended the game, and a survey needs it running.
            if (!stage.Current().IsRunning()) {
                Do("start");
            }
            Look();
            Act();
        }
        // Whatever the last actions did to the connection, the scenario goes on with it restored.
        Do("online");
    } catch (const std::exception& error) {
        Fail("{}\nThat was action {} of the monkey. Its last lines:\n    {}", error.what(), action,
             fmt::join(lastLines, "\n    "));
    }
}

void Monkey::Look() {
    const json screen = stage.Current().Ask({{"do", "survey"}});
    bool isGettingOn = false;

    // Filled anew each time, so references to buttons hold only until the next survey.
    buttons.clear();
    for (const json& button : screen["buttons"]) {
        const std::string path = button["path"];
        const auto isIt = [&path](std::string_view name) { return path.ends_with(name); };
        isGettingOn |= std::ranges::any_of(HOME_BUTTONS, isIt);
        if (!isIt(CHEATS_BUTTON)) {
            buttons.push_back({path, {button["x"], button["y"]}, button["takesText"]});
        }
    }
    objects.clear();
    for (const json& center : screen["objects"]) {
        objects.push_back({center[0], center[1]});
    }
    for (const std::string text : screen["texts"]) {
        if (text.find(HostileValues::SIGN_OF_MARKUP) != std::string::npos) {
            Fail("a player's text is shown as markup: \"{:.80}\"", text);
        }
        // The insertion succeeds only for a wording not seen before in this whole run, not just on
        // this screen.
        isGettingOn |= wordingsSeen.insert(WithoutDigits(text)).second;
    }

    actionsLost = isGettingOn ? 0 : actionsLost + 1;
    if (actionsLost == ACTIONS_UNTIL_TRAPPED) {
        Fail("this screen has no way out");
    }
}

void Monkey::Act() {
    struct Habit {
        float weight;
        void (Monkey::*act)();
    };
    // A weight of 0 keeps the habits that need a button from picking in an empty list.
    const float ifButtons = buttons.empty() ? 0 : 1;
    const float ifFree = actionsLost < ACTIONS_UNTIL_SUSPECT ? 1 : 0;
    // The weights add up to about 99 while all habits are open, so each is roughly a percentage.
    // From the 40th lost action on, the last three drop to 0 and the monkey must find its way with
    // taps, drags and waiting.
    const std::array<Habit, 9> habits = {{
        {62 * ifButtons, &Monkey::UseButton},
        {8 * ifButtons, &Monkey::TapTwiceAtOnce},
        {16, &Monkey::TapAnything},
        {9, &Monkey::Drag},
        {1, &Monkey::Pinch},
        {2, &Monkey::Linger},
        {0.4f * ifFree, &Monkey::LeaveAndReturn},
        {0.15f * ifFree, &Monkey::Restart},
        {0.6f * ifFree, &Monkey::LoseConnection},
    }};

    // Counted before the habit is chosen: a value of 1 brings the connection back at the very next
    // action.
    if (actionsUntilOnline > 0 && --actionsUntilOnline == 0) {
        Do("online");
    }
    (this->*PickByWeight(habits, random, [](const Habit& habit) { return habit.weight; }).act)();

    // Mostly time for a popup to open, and sometimes none.
    static constexpr std::array PAUSES = {0.02, 0.1, 0.3, 0.4, 0.4, 0.6, 1.0};
    Do(fmt::format("wait {} {}", random.Pick(PAUSES), FRAME_SECONDS));
}

// The game may quit by itself in the middle of any line.
void Monkey::Do(const std::string& line) {
    // Cut short because a hostile text can run to thousands of letters. The line is noted before
    // it is played, so the one that fails is in the report.
    lastLines.push_back(fmt::format("{:.200}", line));
    if (lastLines.size() > LINES_REPORTED) {
        lastLines.pop_front();
    }
    try {
        playLine(line);
    } catch (const GameNotRunning&) {
        // Not an error: the note marks where the game was found closed, and Play starts it again.
        lastLines.emplace_back("see-closed");
    }
}

void Monkey::UseButton() {
    const Button& button = PickButton();
    if (button.takesText) {
        // The text goes between double quotes, so no text to pick from may contain one. The path
        // behind the # tells a reader which button the point was.
        Do(fmt::format("type {} \"{}\"  # {}", At(button.center), PickText(), button.path));
        if (random.Int(0, 2) == 0) {
            Do("submit");
        }
    } else if (random.Int(0, 30) == 0) {
        Do(fmt::format("hold {} 1.2  # {}", At(button.center), button.path));
    } else {
        Do(fmt::format("tap {}  # {}", At(button.center), button.path));
    }
}

// The second tap lands before the screen has answered the first.
void Monkey::TapTwiceAtOnce() {
    const Button& first = PickButton();
    // Both come from the same survey, so the second may be gone or covered by the time it is
    // tapped.
    const Button& second = random.Int(0, 2) == 0 ? first : PickButton();
    for (const Button* button : {&first, &second}) {
        Do(fmt::format("tap {}  # {}", At(button->center), button->path));
    }
}

void Monkey::TapAnything() {
    Do("tap " + At(PickPoint()));
}

void Monkey::Drag() {
    const Vec2 from = PickPoint();
    const int right = random.Int(-600, 600);
    const int down = random.Int(-900, 900);
    Do(fmt::format("drag {} {} {} 0.1", At(from), right, down));
}

void Monkey::Pinch() {
    const Vec2 point = PickPoint();
    Do(random.Int(0, 5) == 0 ? "shake" : fmt::format("wheel {} {}", At(point), random.Int(-6, 7)));
}

void Monkey::Linger() {
    Do(fmt::format("wait {} 0.2", random.Int(2, 15)));
}

void Monkey::LeaveAndReturn() {
    Do("pause");
    Do(fmt::format("away {}", PickAbsence()));
    Do("resume");
}

void Monkey::Restart() {
    Do(random.Int(0, 2) == 0 ? "quit" : "kill");
    // Time passes while the game is closed, so the next start meets a later clock.
    Do(fmt::format("away {}", PickAbsence()));
    Do("start");
}

void Monkey::LoseConnection() {
    Do(random.Int(0, 2) == 0 ? "offline" : "silent");
    // A new loss of connection replaces the count of an earlier one.
    actionsUntilOnline = random.Int(1, 30);
}

// The less a button has been tried the likelier it is, which leads into the far corners.
const Monkey::Button& Monkey::PickButton() {
    const Button& button = PickByWeight(buttons, random, [this](const Button& candidate) {
        const auto tried = timesTried.find(WithoutDigits(candidate.path));
        // An untried button weighs 2, one tried once 1, and one tried four times 0.25. Paths are
        // compared without digits, so the rows of a list share one count.
        return tried == timesTried.end() ? 2.f : 1.f / static_cast<float>(tried->second);
    });
    ++timesTried[WithoutDigits(button.path)];
    return button;
}

// The things on the map are no buttons, so it aims at any object as often as at nothing.
Vec2 Monkey::PickPoint() {
    if (!objects.empty() && random.Int(0, 2) == 0) {
        return random.Pick(objects);
    }
    // Anywhere on a screen of 1080 by 1920 design units.
    return {random.Float(0, 1080), random.Float(0, 1920)};
}

std::string Monkey::PickText() {
    static constexpr std::array HARMLESS = {"Terrace Ted", "SUNDAY", "a", "12", "ted@example.com"};
    return random.Int(0, 2) == 0 ? random.Pick(HARMLESS) : HostileValues::Text(random);
}

int Monkey::PickAbsence() {
    // From a second to eight days, so that both short breaks and changes of day occur.
    static constexpr std::array SECONDS = {1, 20, 600, 4 * 3600, 26 * 3600, 8 * 24 * 3600};
    return random.Pick(SECONDS);
}

}  // namespace apps
