/*
 * Turns the gateway's saves into database writes. The variants that add a player id, take raw
 * JSON, stamp the time or delete all narrow down to SaveValueWithoutPlayerId, and that one and the
 * two counters hand their write to Issue. The outcome travels in the returned task: failed for a
 * forbidden key, stopped when the fence blocks the path, and otherwise the database's own result.
 */
#include "game/cloud/gateway/primitives.h"

#include "engine/base/log.h"
#include "game/cloud/gateway/write_fence.h"
#include "services/services.h"

namespace game::RealtimeSaveManager {
namespace {

using services::Reference;
using services::Value;

// A write that the fence dropped ends as a stopped task: whoever awaits it stops there too, and
// one who asks learns that it failed, while the many saves that nobody awaits pass unnoticed.
engine::Task<> NotSent() {
    const engine::Promise<> dropped;
    dropped.GetTask().Cancel();
    return dropped.GetTask();
}

// Every save passes through here.
template <class Write>
engine::Task<> Issue(const DatabasePath& path, Write write) {
    // Must come first, because Ref() throws on an invalid path, whereas here the caller gets a
    // failed task and the log a warning.
    if (!path.IsValid()) {
        const std::string reason =
            "Not saved, for a key in the path is not allowed: " + path.Text();
        engine::Log::Warning("{}", reason);
        const engine::Promise<> refusal;
        refusal.Reject(reason);
        return refusal.GetTask();
    }
    // `write` runs before Issue returns, which is why the callers' lambdas may capture their
    // arguments by reference.
    return WriteFence::Blocks(path) ? NotSent() : write(path.Ref());
}

// A promise's failure, unlike a coroutine's, is not reported again when nobody awaits it. A write
// that was not sent stops the promise's task as well.
engine::Task<> ResolveWithKey(engine::Task<> write, engine::Promise<std::string> promise,
                              std::string key) {
    // Waits for the end, whatever it is, so that success, failure and a stop can be told apart
    // below.
    co_await write.Settled();
    if (write.Succeeded()) {
        promise.Resolve(key);
    } else if (const std::exception_ptr error = write.State()->ObserveError()) {
        promise.Reject(error);
    } else {
        promise.GetTask().Cancel();
    }
}

}  // namespace

engine::Task<> SaveValue(const DatabasePath& path, const Value& value, std::string_view valueName) {
    return SaveOtherPlayerValue(path, value, valueName, PLAYER_ID);
}

engine::Task<> SaveRawJsonValue(const DatabasePath& path, std::string json,
                                std::string_view valueName) {
    return SaveRawJsonWithoutPlayerId((path / PLAYER_ID).Below(valueName), std::move(json));
}

engine::Task<> SaveTimestamp(const DatabasePath& path, std::string_view valueName) {
    return SaveValue(path, Value::ServerTimestamp(), valueName);
}

engine::Task<> SaveOtherPlayerValue(const DatabasePath& path, const Value& value,
                                    std::string_view valueName, std::string_view key) {
    // The key is checked as a single key, but `valueName` may span levels and is not checked, so
    // it must be one of the game's own names. An empty name addresses the node of the key itself.
    return SaveValueWithoutPlayerId((path / key).Below(valueName), value);
}

engine::Task<> SaveValueWithoutPlayerId(const DatabasePath& path, const Value& value) {
    // The JSON form of empty text is two quotation marks. It is stored as null, which removes the
    // node.
    const bool isEmptyText = value.RawJson() == "\"\"";
    return Issue(path,
                 [&](const Reference& node) { return node.Set(isEmptyText ? Value() : value); });
}

engine::Task<> SaveRawJsonWithoutPlayerId(const DatabasePath& path, std::string json) {
    // Empty JSON deletes the node, too, instead of being parsed.
    return SaveValueWithoutPlayerId(path,
                                    json.empty() ? Value() : Value::FromRawJson(std::move(json)));
}

engine::Task<> SaveTimestampWithoutPlayerId(const DatabasePath& path) {
    return SaveValueWithoutPlayerId(path, Value::ServerTimestamp());
}

engine::Task<> DeleteValue(const DatabasePath& path) {
    return SaveValueWithoutPlayerId(path, nullptr);
}

engine::Task<std::string> SaveValueWithFirebaseKey(const DatabasePath& path, std::string json) {
    const std::string key = NewKey();
    const engine::Promise<std::string> promise;
    // Not awaited: it runs on by itself and settles the promise whose task is returned, so the key
    // is yielded once the write has succeeded.
    ResolveWithKey(SaveRawJsonWithoutPlayerId(path / key, std::move(json)), promise, key);
    return promise.GetTask();
}

std::string NewKey() {
    // Nothing is stored under the key until someone saves to it.
    return services::Database().Ref().Push().Key();
}

engine::Task<> UpdateIntegerValue(const DatabasePath& location, int amountToAdd) {
    // Sends the difference, so the caller need not know the current value: 5 raises the counter by
    // five, -5 lowers it.
    return Issue(location, [&](const Reference& counter) { return counter.Add(amountToAdd); });
}

engine::Task<> UpdateClubRating(const DatabasePath& location, float ratingGained) {
    return Issue(location, [&](const Reference& rating) { return rating.Add(ratingGained); });
}

// The writes are already under way when they arrive, so the order decides just which failure is
// seen first. The first one that fails or was dropped ends the wait; the others are neither
// awaited nor undone. An empty list succeeds at once.
engine::Task<> AllSucceed(std::vector<engine::Task<>> writes) {
    for (const engine::Task<>& write : writes) {
        co_await write;
    }
}

}  // namespace game::RealtimeSaveManager
