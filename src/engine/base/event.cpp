/*
 * Keeps the list of listeners behind every Event. Attach adds to the end, the removals all go
 * through RemoveIf, and Raise walks a Snapshot whose entries share their Listener objects with
 * this list.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace engine {

void EventBase::Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Remove(const Lifetime* owner) {
    // A null owner gives the empty token, so this removes each listener that was added without an
    // owner.
    const LifeToken token = Lifetime::TokenOf(owner);
    RemoveIf([&token](const Listener& listener) { return listener.owner == token; });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, &Listener::IsListening);
}

ListenerId EventBase::Attach(const Lifetime* owner, std::shared_ptr<void> callback) {
    static std::uint64_t lastId = 0;

    // A process-wide event would otherwise gather the dead of every scene reload.
    RemoveIf([](const Listener& listener) { return !listener.IsListening(); });

    const auto id = static_cast<ListenerId>(++lastId);
    listeners.push_back(std::make_shared<Listener>(
        Listener{.id = id, .owner = Lifetime::TokenOf(owner), .callback = std::move(callback)}));
    return id;
}

EventBase::Listeners EventBase::Snapshot() const {
    return listeners;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    std::erase_if(listeners, [&matches](const auto& listener) {
        // The flag outlives the erasure: a raise in progress still holds the entry in its snapshot
        // and skips it once removed is set.
        listener->removed = listener->removed || matches(*listener);
        return listener->removed;
    });
}

}  // namespace engine
