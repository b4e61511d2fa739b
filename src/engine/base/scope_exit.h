#pragma once

#include <functional>
#include <utility>

#include "engine/base/errors.h"

namespace engine {

// Runs an action however its scope ends, also when a waiting coroutine is stopped.
class ScopeExit {
public:
    explicit ScopeExit(std::function<void()> action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { RunGuarded(action); }

private:
    std::function<void()> action;
};

}  // namespace engine
