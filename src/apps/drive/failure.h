#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace apps {

struct GameNotRunning : std::runtime_error {
    GameNotRunning() : std::runtime_error("the game is not running") {}
};

// Ends the scenario at the current line.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace apps
