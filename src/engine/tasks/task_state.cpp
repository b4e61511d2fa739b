/*
 * Drives a coroutine from its first step to its end and tells those who wait for it. Begin stores
 * the frame, Suspend records what is awaited and registers as its waiter, and OnAwaitedEnded
 * resumes the frame once that has finished. Outcomes go through Finish, which lets only the first
 * one count and resumes the waiters within the same call. `running` is set while the coroutine's
 * own code is executing, when its frame must not be destroyed.
 */
#include "engine/tasks/task_state.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/tasks/task.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<TaskState>> failedCoroutines;
std::vector<std::weak_ptr<TaskState>> ownerlessCoroutines;

}  // namespace

std::exception_ptr TaskState::ObserveError() {
    // Asking while the task is pending does not count, so an error that comes later is still
    // reported.
    errorObserved = errorObserved || !IsPending();
    return error;
}

void TaskState::ThrowUnlessSucceeded() {
    switch (status) {
        case Status::Pending:
            throw Error("the result of a task was read before it was done");
        case Status::Failed:
            std::rethrow_exception(ObserveError());
        case Status::Cancelled:
            throw TaskCancelled();
        case Status::Succeeded:
            break;
    }
}

void TaskState::Succeed() {
    Finish(Status::Succeeded);
}

void TaskState::Fail(std::exception_ptr reason) {
    if (IsPending()) {
        error = std::move(reason);
        Finish(Status::Failed);
    }
}

void TaskState::Cancel() {
    if (!IsPending()) {
        return;
    }
    // The request is kept until the code next reaches Suspend or End, which act on it.
    if (running) {
        cancelRequested = true;
        return;
    }

    // The promise inside the frame holds a reference to this state, so destroying the frame might
    // otherwise delete this object midway.
    const auto keepAlive = shared_from_this();
    const auto child = std::exchange(awaited, nullptr);
    if (frame) {
        std::exchange(frame, nullptr).destroy();
    }
    Finish(Status::Cancelled);

    // A step that it awaits of the same owner is part of it; another owner's work goes on.
    if (child && owner != LifeToken() && child->owner == owner) {
        child->Cancel();
    }
}

void TaskState::AddWaiter(const std::shared_ptr<TaskState>& waiter) {
    waiters.push_back(waiter);
}

void TaskState::Begin(std::coroutine_handle<> coroutine, const Lifetime* coroutineOwner) {
    frame = coroutine;
    owner = Lifetime::TokenOf(coroutineOwner);
    running = true;

    auto& siblings = coroutineOwner ? coroutineOwner->tasks : ownerlessCoroutines;
    std::erase_if(siblings, [](const auto& sibling) { return sibling.expired(); });
    siblings.push_back(weak_from_this());
}

void TaskState::Suspend(std::shared_ptr<TaskState> other) {
    running = false;
    // Set before the check below, so that Cancel can also stop the step that was to be awaited.
    awaited = std::move(other);
    if (cancelRequested || !owner.IsAlive()) {
        Cancel();
        return;
    }
    awaited->AddWaiter(shared_from_this());
}

void TaskState::CatchError() {
    try {
        // Called from the coroutine's exception handler, so this rethrows the current exception to
        // sort it by type.
        throw;
    } catch (const TaskCancelled&) {
        cancelRequested = true;
    } catch (...) {
        error = std::current_exception();
    }
}

void TaskState::End() {
    const auto keepAlive = shared_from_this();
    running = false;
    // The coroutine's parameters and promise go before any waiter resumes.
    std::exchange(frame, nullptr).destroy();
    if (error) {
        failedCoroutines.push_back(keepAlive);
        Finish(Status::Failed);
        return;
    }
    Finish(cancelRequested ? Status::Cancelled : Status::Succeeded);
}

void TaskState::ReportUnobservedErrors() {
    for (const auto& task : std::exchange(failedCoroutines, {})) {
        if (!task->errorObserved) {
            ReportEscapedError(Describe(task->error));
        }
    }
}

void TaskState::CancelOwnerless() {
    for (const auto& coroutine : std::exchange(ownerlessCoroutines, {})) {
        if (auto task = coroutine.lock()) {
            task->Cancel();
        }
    }
}

void TaskState::OnAwaitedEnded() {
    if (!owner.IsAlive()) {
        Cancel();
        return;
    }
    awaited = nullptr;
    running = true;
    frame.resume();
}

void TaskState::Finish(Status outcome) {
    if (!IsPending()) {
        return;
    }
    const auto keepAlive = shared_from_this();
    // Set before the waiters resume, as they read the outcome at once.
    status = outcome;
    for (const auto& entry : std::exchange(waiters, {})) {
        if (auto waiter = entry.lock(); waiter && waiter->IsPending()) {
            waiter->OnAwaitedEnded();
        }
    }
}

}  // namespace engine
