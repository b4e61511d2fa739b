#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/lifetime.h"

namespace engine {

enum class ListenerId : std::uint64_t { None };

// What all events share: the list of listeners and the ways to leave it.
class EventBase {
public:
    void Remove(ListenerId id);
    void Remove(const Lifetime* owner);
    void Clear();

    bool HasListeners() const;

protected:
    struct Listener {
        ListenerId id = ListenerId::None;
        LifeToken owner;
        bool removed = false;
        std::shared_ptr<void> callback;

        bool IsListening() const { return !removed && owner.IsAlive(); }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    ListenerId Attach(const Lifetime* owner, std::shared_ptr<void> callback);

    // A copy, because a listener may change the list or destroy the event.
    Listeners Snapshot() const;

private:
    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    Listeners listeners;
};

// News that is delivered at once, to listeners in the order in which they were added. A listener
// ends with its owner (nullptr: never), may be removed during a raise, and may ignore the
// arguments.
template <class... Args>
class Event : public EventBase {
public:
    template <class Callable>
    ListenerId Add(const Lifetime* owner, Callable callable) {
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return Attach(owner, std::make_shared<Callback>(std::move(callable)));
        } else {
            return Add(owner, [callable](Args...) mutable { callable(); });
        }
    }

    void Raise(Args... args) const {
        for (const auto& listener : Snapshot()) {
            if (listener->IsListening()) {
                RunGuarded([&] { (*static_cast<Callback*>(listener->callback.get()))(args...); });
            }
        }
    }

private:
    using Callback = std::function<void(Args...)>;
};

}  // namespace engine
