#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/drive/stage.h"
#include "engine/math/geometry.h"
#include "engine/math/random.h"

namespace apps {

// Plays at random, to find what nobody thought of trying. All that it does is lines of a scenario,
// and the same seed on the same stage gives the same lines.
class Monkey {
public:
    using PlayLine = std::function<void(const std::string&)>;

    Monkey(Stage& stage, PlayLine playLine, std::uint64_t seed);

    // Fails, with its last lines, where any line would: on a crash, a hang or an escaped error.
    // Also fails on a screen with no way out, and on hostile text that is shown as markup.
    void Play(int actions);

    int ButtonsTried() const { return static_cast<int>(timesTried.size()); }

private:
    struct Button {
        std::string path;
        engine::Vec2 center;
        bool takesText = false;
    };

    void Look();
    void Act();
    void Do(const std::string& line);

    void UseButton();
    void TapTwiceAtOnce();
    void TapAnything();
    void Drag();
    void Pinch();
    void Linger();
    void LeaveAndReturn();
    void Restart();
    void LoseConnection();

    const Button& PickButton();
    engine::Vec2 PickPoint();
    std::string PickText();
    int PickAbsence();

    Stage& stage;
    PlayLine playLine;
    engine::Random random;
    std::deque<std::string> lastLines;

    // What is on the screen now.
    std::vector<Button> buttons;
    std::vector<engine::Vec2> objects;

    std::map<std::string, int> timesTried;
    std::set<std::string> wordingsSeen;
    int actionsLost = 0;  // Since it was last at home or saw anything new.
    int actionsUntilOnline = 0;
};

}  // namespace apps
