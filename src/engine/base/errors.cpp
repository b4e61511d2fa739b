/*
 * Puts exceptions into words and passes escaped ones to the log, then to a single process-wide
 * watcher if one is set.
 */
#include "engine/base/errors.h"

#include "engine/base/log.h"

namespace engine {
namespace {

std::function<void(std::string_view)> errorWatcher;

}  // namespace

std::string Describe(const std::exception_ptr& error) {
    if (!error) {
        return "";
    }
    try {
        // Rethrowing is how the type behind an exception_ptr is found.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

void ReportEscapedError(std::string_view message) {
    Log::Error("Unhandled: {}", message);
    if (errorWatcher) {
        errorWatcher(message);
    }
}

void WatchEscapedErrors(std::function<void(std::string_view)> watcher) {
    // Replaces the previous watcher; an empty function turns watching off.
    errorWatcher = std::move(watcher);
}

}  // namespace engine
