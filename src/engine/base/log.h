#pragma once

#include <fmt/core.h>

#include <string_view>

// The engine log. Never put a password or a token in it.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

// Messages below `level` are dropped.
void SetThreshold(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
