#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "services/database/snapshot.h"
#include "services/database/value.h"
#include "services/service_error.h"

namespace engine {
class Lifetime;
}

namespace services {

class DatabaseClient;
struct Subscription;
enum class ListenerKind;

using SnapshotHandler = std::function<void(const Snapshot&)>;
using ErrorHandler = std::function<void(const ServiceError&)>;

// Names a running listener so that it can be removed. Dropping the handle leaves it running.
class Listener {
public:
    Listener() = default;
    explicit Listener(std::weak_ptr<Subscription> subscription);

    // No call follows, not even of a change that has already arrived. Safe to repeat.
    void Remove();
    bool IsActive() const;

private:
    std::weak_ptr<Subscription> subscription;
};

// Which children of a node a query selects.
struct Selection {
    std::string orderBy;
    std::optional<Value> startAt;
    std::optional<Value> endAt;
    std::optional<int> first;
    std::optional<int> last;
};

// A node, or a selection of its children, to read or to listen to.
class Query {
public:
    Query OrderByChild(std::string child) const;
    // Both bounds are inclusive.
    Query StartAt(Value lowest) const;
    Query EndAt(Value highest) const;
    Query LimitToFirst(int count) const;
    Query LimitToLast(int count) const;

    // Sees every write that this client made before it. Waits while there is no connection, and
    // fails with a ServiceError when it is refused.
    engine::Task<Snapshot> Get() const;

    // A listener hears what is there now and then every real change, always at the start of a
    // frame. It ends with its owner; a null owner keeps it until it is removed.
    Listener OnValue(const engine::Lifetime* owner, SnapshotHandler handler,
                     ErrorHandler onError = {}) const;
    Listener OnChildAdded(const engine::Lifetime* owner, SnapshotHandler handler,
                          ErrorHandler onError = {}) const;
    Listener OnChildChanged(const engine::Lifetime* owner, SnapshotHandler handler,
                            ErrorHandler onError = {}) const;

    // The non-empty segments, joined by "/".
    const std::string& Path() const { return path; }

protected:
    Query(DatabaseClient& client, std::string_view path);

    DatabaseClient* client;
    std::string path;

private:
    nlohmann::json Address() const;
    Listener Listen(ListenerKind kind, const engine::Lifetime* owner, SnapshotHandler handler,
                    ErrorHandler onError) const;

    Selection selection;
};

// The address of one node. A write needs no awaiting; its task completes once the write is safe
// on the backend's disk, or fails with a ServiceError (which is logged in any case).
class Reference : public Query {
public:
    Reference(DatabaseClient& client, std::string_view path) : Query(client, path) {}

    std::string Key() const;
    Reference Child(std::string_view childPath) const;
    Reference Child(std::int64_t index) const;
    // A new child whose key sorts after those made before it. Nothing is written yet.
    Reference Push() const;

    // Replaces the node and all that is below it.
    engine::Task<> Set(const Value& value) const;
    engine::Task<> SetRawJson(std::string json) const;
    engine::Task<> SetServerTimestamp() const;
    engine::Task<> Remove() const;
    // Adds to a number in one step, so that no other player's addition is lost. Missing is 0.
    engine::Task<> Add(const Value& amount) const;

    // Keeps a copy of the node, from which reads are answered while there is no connection.
    void KeepSynced(bool keep = true) const;
};

}  // namespace services
