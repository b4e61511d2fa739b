#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/errors.h"
#include "engine/tasks/task_state.h"

namespace engine {

// Thrown into whoever awaits a task that was stopped. Left alone, it quietly stops that task too.
struct TaskCancelled {};

template <class T = void>
class Task;

namespace detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ResultState<T>>;

// Waits for a task to end, whatever its outcome.
struct EndAwaiter {
    std::shared_ptr<TaskState> awaited;

    bool await_ready() const { return !awaited || !awaited->IsPending(); }
    void await_resume() const {}

    template <class Coroutine>
    void await_suspend(std::coroutine_handle<Coroutine> waiter) const {
        waiter.promise().state->Suspend(awaited);
    }
};

template <class T>
struct CoroutineBase {
    std::shared_ptr<StateOf<T>> state = std::make_shared<StateOf<T>>();

    struct FinalAwaiter : std::suspend_always {
        TaskState* ending;
        void await_suspend(std::coroutine_handle<>) const noexcept { ending->End(); }
    };

    std::suspend_never initial_suspend() { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, state.get()}; }
    void unhandled_exception() { state->CatchError(); }
};

template <class T>
struct CoroutineResult : CoroutineBase<T> {
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct CoroutineResult<void> : CoroutineBase<void> {
    void return_void() {}
};

// The compiler hands a coroutine's arguments to this constructor, `*this` first for a member.
template <class T>
struct Coroutine : CoroutineResult<T> {
    const Lifetime* owner = nullptr;

    Coroutine() = default;

    template <class First, class... Rest>
    explicit Coroutine(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Lifetime*>) {
            owner = &first;
        }
    }

    Task<T> get_return_object() {
        this->state->Begin(std::coroutine_handle<Coroutine>::from_promise(*this), owner);
        return Task<T>(this->state);
    }
};

}  // namespace detail

// What tasks of every result type share. A default-made one counts as succeeded.
class AnyTask {
public:
    bool IsDone() const { return !state || !state->IsPending(); }
    bool IsRunning() const { return !IsDone(); }
    bool Succeeded() const;

    // True when it ended in an error or was stopped. Asking counts as handling the error.
    bool Failed() const;
    std::string ErrorMessage() const;

    // Stops it where it waits; its locals are destroyed. Does nothing once it is done.
    void Cancel() const;

    // `co_await task.Settled()` waits like `co_await task`, but never throws.
    detail::EndAwaiter Settled() const { return {state}; }

    const std::shared_ptr<TaskState>& State() const { return state; }

protected:
    AnyTask() = default;
    explicit AnyTask(std::shared_ptr<TaskState> state) : state(std::move(state)) {}

private:
    std::shared_ptr<TaskState> state;
};

// Work on the main thread that may wait. A coroutine that returns a Task runs at once, up to its
// first real wait, and goes on whether or not the Task is kept. A member of a component (or any
// Lifetime) stops with it. An error that nobody awaits or asks about is logged.
//
// Take a coroutine's parameters by value, and never make a capturing lambda a coroutine: neither
// references nor captures outlive the first wait.
template <class T>
class Task : public AnyTask {
public:
    using promise_type = detail::Coroutine<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::StateOf<T>> state) : AnyTask(std::move(state)) {}

    // The value of a task that is done; throws its error if it failed.
    T Result() const {
        if (State()) {
            State()->ThrowUnlessSucceeded();
        }
        if constexpr (!std::is_void_v<T>) {
            if (!State()) {
                throw Error("the result of an empty task was read");
            }
            return *static_cast<detail::ResultState<T>&>(*State()).value;
        }
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Coroutine>
    void await_suspend(std::coroutine_handle<Coroutine> waiter) const {
        waiter.promise().state->Suspend(State());
    }
};

// The other end of a task that a callback completes. Only the first outcome counts, and whoever
// awaits the task resumes inside that call.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    void Resolve() const requires std::is_void_v<T> { state->Succeed(); }

    template <class Value = T>
    void Resolve(Value&& value) const {
        if (state->IsPending()) {
            state->value = std::forward<Value>(value);
            state->Succeed();
        }
    }

    void Reject(std::exception_ptr error) const { state->Fail(std::move(error)); }
    void Reject(const std::string& message) const {
        Reject(std::make_exception_ptr(Error(message)));
    }

private:
    std::shared_ptr<detail::StateOf<T>> state = std::make_shared<detail::StateOf<T>>();
};

}  // namespace engine
