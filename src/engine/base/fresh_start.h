#pragma once

#include <functional>

namespace engine {

// Flags, lists and clocks that live at namespace scope or in a class's statics last as long as the
// process. A program that plays many separate worlds in one process, as each test program does,
// calls `FreshStart::Everything()` between them; the game itself never does.
//
// Beside the state, at namespace scope of its .cpp:
//     const engine::FreshStart freshStart([] { alreadySent = false; });
class FreshStart {
public:
    explicit FreshStart(std::function<void()> startOver);

    // Puts every registered state back as the process began with it.
    static void Everything();
};

}  // namespace engine
