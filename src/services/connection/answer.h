/*
 * Bridges the connection's callbacks to a task: the promise is shared by both callbacks, and
 * whichever runs settles the task that the caller holds.
 */
#pragma once

#include <type_traits>
#include <utility>

#include "engine/tasks/task.h"
#include "services/connection/connection.h"

namespace services {

// Sends a request and gives a task of what `read` makes of its result.
template <class Read>
auto AskFor(Connection& connection, nlohmann::json message, WhenCutOff whenCutOff, Read read) {
    using Result = std::invoke_result_t<Read, nlohmann::json&>;
    const engine::Promise<Result> promise;
    const auto onResult = [promise, read](nlohmann::json& result) {
        // Just JSON exceptions from `read` become a failed task; others pass through to whoever
        // delivered the answer.
        try {
            // A `read` that returns nothing has no value to pass on, so it needs its own call to
            // Resolve.
            if constexpr (std::is_void_v<Result>) {
                read(result);
                promise.Resolve();
            } else {
                promise.Resolve(read(result));
            }
        } catch (const nlohmann::json::exception&) {
            promise.Reject(std::make_exception_ptr(
                ServiceError("invalid", "The server's answer could not be understood.")));
        }
    };
    // With WhenCutOff::Forget a lost session drops the request without calling either callback,
    // and the task then stays unfinished.
    connection.Ask({
        .message = std::move(message),
        .whenCutOff = whenCutOff,
        .onResult = onResult,
        .onError =
            [promise](const ServiceError& error) {
                promise.Reject(std::make_exception_ptr(error));
            },
    });
    return promise.GetTask();
}

}  // namespace services
