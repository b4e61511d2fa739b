#pragma once

#include "engine/base/errors.h"
#include "engine/base/lifetime.h"

namespace services {

// Calls one of the game's handlers, if it is set and its owner is still there. The handler is a
// copy because it may replace itself, and its error does not stop the service.
template <class Handler, class... Args>
void Notify(const engine::LifeToken& owner, Handler handler, const Args&... args) {
    if (handler && owner.IsAlive()) {
        engine::RunGuarded([&] { handler(args...); });
    }
}

}  // namespace services
