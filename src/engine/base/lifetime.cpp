/*
 * Ends a Lifetime by clearing the flag that its tokens share, then cancelling its tasks.
 */
#include "engine/base/lifetime.h"

#include <utility>

#include "engine/tasks/task_state.h"

namespace engine {

Lifetime::~Lifetime() {
    EndLifetime();
}

LifeToken Lifetime::TokenOf(const Lifetime* owner) {
    return owner ? LifeToken(owner->alive) : LifeToken();
}

void Lifetime::EndLifetime() {
    *alive = false;
    // Emptied first, so the destructor's call after an early EndLifetime finds these gone.
    for (const auto& owned : std::exchange(tasks, {})) {
        if (auto task = owned.lock()) {
            task->Cancel();
        }
    }
}

}  // namespace engine
