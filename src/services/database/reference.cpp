/*
 * Builds database requests from a path and a selection, and hands them to the parts that carry
 * them out. Reads go to the connection or, while it is cut off, to a synced copy; listeners go to
 * Listeners, and writes to the write queue. Queries are values: each refining call returns a
 * changed copy. Address() gives reads and listeners the same description of what they want.
 */
#include "services/database/reference.h"

#include <fmt/format.h>

#include "services/connection/answer.h"
#include "services/database/database_client.h"
#include "services/database/listeners.h"
#include "services/database/paths.h"
#include "services/database/synced_copies.h"
#include "services/database/write_queue.h"

namespace services {
namespace {

// A bound that is no JSON is passed on as text, for the backend to refuse.
nlohmann::json Bound(const Value& value) {
    // With exceptions turned off, a failed parse yields a discarded value instead of throwing.
    const nlohmann::json parsed = nlohmann::json::parse(value.RawJson(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(value.RawJson()) : parsed;
}

}  // namespace

Query::Query(DatabaseClient& client, std::string_view path)
    : client(&client), path(NormalizePath(path)) {}

Query Query::OrderByChild(std::string child) const {
    // Works on a copy, so one query can serve as the base of several others.
    Query query = *this;
    query.selection.orderBy = std::move(child);
    return query;
}

Query Query::StartAt(Value lowest) const {
    Query query = *this;
    query.selection.startAt = std::move(lowest);
    return query;
}

Query Query::EndAt(Value highest) const {
    Query query = *this;
    query.selection.endAt = std::move(highest);
    return query;
}

Query Query::LimitToFirst(int count) const {
    Query query = *this;
    query.selection.first = count;
    return query;
}

Query Query::LimitToLast(int count) const {
    Query query = *this;
    query.selection.last = count;
    return query;
}

nlohmann::json Query::Address() const {
    nlohmann::json address = {{"path", path}};
    if (!selection.orderBy.empty()) {
        // The "query" object comes into being with the first setting stored in it. A plain node
        // has none, and Get() tells the two apart by that.
        address["query"]["orderBy"] = selection.orderBy;
    }
    // The bounds and limits are optional, so a bound of null or a limit of 0 is still sent, unlike
    // one that was not set.
    if (selection.startAt) {
        address["query"]["startAt"] = Bound(*selection.startAt);
    }
    if (selection.endAt) {
        address["query"]["endAt"] = Bound(*selection.endAt);
    }
    if (selection.first) {
        address["query"]["first"] = *selection.first;
    }
    if (selection.last) {
        address["query"]["last"] = *selection.last;
    }
    return address;
}

engine::Task<Snapshot> Query::Get() const {
    nlohmann::json message = Address();
    // Only a read of a whole node can be answered from a copy. A query, or a node without a copy,
    // falls through and waits for the connection.
    if (client->connection.IsCutOff() && !message.contains("query")) {
        if (const std::optional<Snapshot> copy = client->copies->Read(path)) {
            const engine::Promise<Snapshot> promise;
            // Resolved before it is returned, so the caller gets a task that is already complete.
            promise.Resolve(*copy);
            return promise.GetTask();
        }
    }
    message["op"] = "get";
    return AskFor(client->connection, std::move(message), WhenCutOff::Wait,
                  [key = LastSegment(path), orderBy = selection.orderBy](nlohmann::json& result) {
                      return Snapshot(key, std::move(result.at("value")), orderBy);
                  });
}

Listener Query::OnValue(const engine::Lifetime* owner, SnapshotHandler handler,
                        ErrorHandler onError) const {
    return Listen(ListenerKind::Value, owner, std::move(handler), std::move(onError));
}

Listener Query::OnChildAdded(const engine::Lifetime* owner, SnapshotHandler handler,
                             ErrorHandler onError) const {
    return Listen(ListenerKind::ChildAdded, owner, std::move(handler), std::move(onError));
}

Listener Query::OnChildChanged(const engine::Lifetime* owner, SnapshotHandler handler,
                               ErrorHandler onError) const {
    return Listen(ListenerKind::ChildChanged, owner, std::move(handler), std::move(onError));
}

Listener Query::Listen(ListenerKind kind, const engine::Lifetime* owner, SnapshotHandler handler,
                       ErrorHandler onError) const {
    return client->listeners->Add({
        .kind = kind,
        .path = path,
        .orderBy = selection.orderBy,
        .request = Address(),
        .owner = engine::Lifetime::TokenOf(owner),
        .handler = std::move(handler),
        .onError = std::move(onError),
    });
}

std::string Reference::Key() const {
    return LastSegment(path);
}

Reference Reference::Child(std::string_view childPath) const {
    // The constructor normalises the result. From the root, "a" becomes "/a" and then "a"; a child
    // path such as "a/b" goes down two levels.
    return {*client, fmt::format("{}/{}", path, childPath)};
}

Reference Reference::Child(std::int64_t index) const {
    return Child(std::to_string(index));
}

Reference Reference::Push() const {
    const Connection& connection = client->connection;
    // The key is made here without asking the backend, from its time and this client's name. Two
    // calls in the same millisecond differ in the count, "00" and then "01".
    return Child(client->pushKeys.Next(connection.BackendTime(), connection.ClientName()));
}

engine::Task<> Reference::Set(const Value& value) const {
    return client->writes->Enqueue(Write::Kind::Set, path, value);
}

engine::Task<> Reference::SetRawJson(std::string json) const {
    return Set(Value::FromRawJson(std::move(json)));
}

engine::Task<> Reference::SetServerTimestamp() const {
    return Set(Value::ServerTimestamp());
}

engine::Task<> Reference::Remove() const {
    // Removal is a Set of null, so it takes its place in the same queue as other writes.
    return Set(nullptr);
}

engine::Task<> Reference::Add(const Value& amount) const {
    // Sends the amount and not a sum worked out here, which could rest on an outdated value.
    return client->writes->Enqueue(Write::Kind::Add, path, amount);
}

void Reference::KeepSynced(bool keep) const {
    client->copies->Keep(path, keep);
}

}  // namespace services
