#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A mistake in code or content: a missing name, a wrong entry, an empty handle that was used.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Describe(const std::exception_ptr& error);

// Logs an error that nobody handled, and tells the watcher. The game goes on.
void ReportEscapedError(std::string_view message);

// The one watcher of escaped errors: crash reports in the game, a failure in a test.
void WatchEscapedErrors(std::function<void(std::string_view)> watcher);

// Runs a callback on the engine's behalf, so that its error cannot take the frame down with it.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportEscapedError(Describe(std::current_exception()));
    }
}

}  // namespace engine
