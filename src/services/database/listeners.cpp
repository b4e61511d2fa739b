/*
 * Keeps the running listeners in a map by id and turns backend events into handler calls. Add()
 * registers a subscription, and a change of session registers them all again under new ids. Whole
 * values are held until no pending write touches their path, then compared with the last value
 * heard; added children are told apart by key. Ended subscriptions stay in the map, silent, until
 * DropEnded() or a refusal of their id is past.
 */
#include "services/database/listeners.h"

#include <utility>

#include "engine/base/log.h"
#include "services/connection/connection.h"
#include "services/database/paths.h"
#include "services/database/write_queue.h"

namespace services {
namespace {

void Call(const Subscription& subscription, const Snapshot& snapshot) {
    // Checked before each call, so a handler that removes its listener halfway through a run of
    // changed children hears no more of them.
    if (subscription.IsActive()) {
        engine::RunGuarded([&] { subscription.handler(snapshot); });
    }
}

}  // namespace

Listener::Listener(std::weak_ptr<Subscription> subscription)
    : subscription(std::move(subscription)) {}

void Listener::Remove() {
    if (const auto running = subscription.lock()) {
        // Only sets the flag, which silences the handler at once. The entry itself stays until
        // DropEnded(), so removal from within a handler leaves the map intact.
        running->isRemoved = true;
    }
}

bool Listener::IsActive() const {
    const auto running = subscription.lock();
    return running && running->IsActive();
}

Listeners::Listeners(Connection& connection, WriteQueue& writes)
    : connection(connection), writes(writes) {
    connection.onSessionChanged.Add(this, [this] { RegisterAllAgain(); });
    connection.onListenerEvent.Add(this, [this](nlohmann::json& event) { OnEvent(event); });
    // An answered batch may have been the last write in the way of a held value, so each one is
    // tried again.
    writes.onBatchAnswered.Add(this, [this] {
        // A handler may add listeners; they land behind the iterator, with nothing held.
        for (const auto& [id, subscription] : subscriptions) {
            PassOnHeldValue(*subscription);
        }
    });
}

Listener Listeners::Add(Subscription subscription) {
    const auto shared = std::make_shared<Subscription>(std::move(subscription));
    Register(shared);
    return Listener(shared);
}

void Listeners::DropEnded() {
    std::erase_if(subscriptions, [this](const auto& entry) {
        if (entry.second->IsActive()) {
            return false;
        }
        Unregister(entry.first);
        return true;
    });
}

void Listeners::Register(std::shared_ptr<Subscription> subscription) {
    // Ids rise and are not reused, so a late event or answer for an earlier registration finds no
    // entry and is ignored.
    const int id = ++lastId;
    subscriptions[id] = subscription;
    // Without a session the entry just waits in the map, and RegisterAllAgain() sends it when the
    // session changes.
    if (!connection.IsReady()) {
        return;
    }
    // Changed children are found by comparing values, which also finds those changed while the
    // connection was down.
    nlohmann::json message = subscription->request;
    message["op"] = "listen";
    message["listener"] = id;
    message["kind"] = subscription->kind == ListenerKind::ChildAdded ? "childAdded" : "value";
    subscription->isCatchingUp = true;
    // Forgotten when cut off, because the next session registers every listener anew; a repeated
    // request would register an id no longer in the map.
    connection.Ask({
        .message = std::move(message),
        .whenCutOff = WhenCutOff::Forget,
        .onResult =
            [this, id](nlohmann::json&) {
                if (subscriptions.contains(id)) {
                    subscriptions[id]->isCatchingUp = false;
                }
            },
        .onError = [this, id](const ServiceError& error) { OnRefused(id, error); },
    });
}

void Listeners::Unregister(int id) {
    if (connection.IsReady()) {
        connection.Ask({{{"op", "unlisten"}, {"listener", id}}, WhenCutOff::Forget});
    }
}

void Listeners::RegisterAllAgain() {
    // The map is emptied first, since Register() fills it again during the loop. What was heard
    // stays with the subscription, so the new session's first events can be compared with it.
    for (auto& [id, subscription] : std::exchange(subscriptions, {})) {
        Unregister(id);
        // A value held from the old session is dropped, as the new registration brings a current
        // one.
        subscription->heldValue.reset();
        Register(std::move(subscription));
    }
}

void Listeners::OnRefused(int id, const ServiceError& error) {
    const auto found = subscriptions.find(id);
    if (found == subscriptions.end() || !found->second->IsActive()) {
        return;
    }
    // With nobody signed in it only sleeps, and is tried again for the next player.
    const std::shared_ptr<Subscription> subscription = found->second;
    if (!connection.RefreshToken().empty() && error.code != "unavailable") {
        engine::Log::Warning("Listening to {} failed: {}", subscription->path, error.what());
        subscription->isRemoved = true;
    }
    if (subscription->onError) {
        subscription->onError(error);
    }
}

void Listeners::OnEvent(nlohmann::json& event) {
    const auto found = subscriptions.find(event.at("listener").get<int>());
    if (found == subscriptions.end()) {
        return;
    }
    Subscription& subscription = *found->second;
    if (subscription.kind != ListenerKind::ChildAdded) {
        // A later value overwrites one still held, so only the newest is passed on once the writes
        // are answered.
        subscription.heldValue = Snapshot(LastSegment(subscription.path), std::move(event["value"]),
                                          subscription.orderBy);
        PassOnHeldValue(subscription);
        return;
    }
    const std::string key = event.at("key");
    // The insert stands first so that it runs for every event. If "a" was heard before a
    // reconnect, "a" is skipped while catching up but a new "c" is passed on. After that, a key
    // that comes again counts as added again.
    if (subscription.heardChildren.insert(key).second || !subscription.isCatchingUp) {
        Call(subscription, Snapshot(key, std::move(event["value"])));
    }
}

// A value that a pending write of ours is about to replace is held back. Otherwise the game would
// step back to it for a moment, and a listener that writes what it hears would never come to rest.
void Listeners::PassOnHeldValue(Subscription& subscription) {
    if (!subscription.heldValue || writes.Touches(subscription.path)) {
        return;
    }
    // Both fields are updated before any handler runs, so a write made inside one starts from a
    // settled state.
    const Snapshot now = *std::exchange(subscription.heldValue, std::nullopt);
    const std::optional<Snapshot> before = std::exchange(subscription.heardValue, now);
    // A first value is always passed on; after that, only one whose JSON differs.
    if (subscription.kind == ListenerKind::Value) {
        if (!before || before->Json() != now.Json()) {
            Call(subscription, now);
        }
    } else if (before) {
        // The first value only sets the baseline. From {a:1, b:2} to {a:1, b:3, c:4} only b is
        // passed on: a is equal, and c did not exist before.
        for (const Snapshot& child : now.Children()) {
            const Snapshot old = before->Child(child.Key());
            if (old.Exists() && old.Json() != child.Json()) {
                Call(subscription, child);
            }
        }
    }
}

}  // namespace services
