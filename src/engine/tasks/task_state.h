#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"

namespace engine {

// What the handles of one Task share. Game code has no business here; see task.h.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    virtual ~TaskState() = default;

    bool IsPending() const { return status == Status::Pending; }
    Status CurrentStatus() const { return status; }

    // Whoever looks at the error has handled it.
    std::exception_ptr ObserveError();
    void ThrowUnlessSucceeded();

    void Succeed();
    void Fail(std::exception_ptr reason);
    void Cancel();

    // `waiter` is told when this ends, unless it is gone by then.
    void AddWaiter(const std::shared_ptr<TaskState>& waiter);

    // The steps of a coroutine's life.
    void Begin(std::coroutine_handle<> coroutine, const Lifetime* coroutineOwner);
    void Suspend(std::shared_ptr<TaskState> other);
    void CatchError();
    void End();

    static void ReportUnobservedErrors();
    static void CancelOwnerless();

protected:
    virtual void OnAwaitedEnded();

private:
    void Finish(Status outcome);

    Status status = Status::Pending;
    std::exception_ptr error;
    bool errorObserved = false;
    std::vector<std::weak_ptr<TaskState>> waiters;

    std::coroutine_handle<> frame;
    LifeToken owner;
    std::shared_ptr<TaskState> awaited;
    bool running = false;
    bool cancelRequested = false;
};

}  // namespace engine
