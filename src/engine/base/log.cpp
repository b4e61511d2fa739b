/*
 * Sends the engine's messages to stderr through one spdlog logger, made on first use and shared by
 * Write and SetThreshold.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {

spdlog::logger& Logger() {
    // Never destroyed, so that destructors of other statics can still log.
    static auto* logger = [] {
        auto* made =
            new spdlog::logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        // Time with milliseconds, the level in colour, then the message.
        made->set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum Translate(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        // Error leaves the switch for the return below, which also gives a result for a value
        // outside the enum.
        case Level::Error:
            break;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    Logger().log(Translate(level), message);
}

void SetThreshold(Level level) {
    Logger().set_level(Translate(level));
}

}  // namespace engine::Log
