/*
 * Builds awaitable tasks out of conditions that are polled, and joins that end with other tasks.
 * Enlist asks a condition once on the spot and lists it only if it does not hold yet; the two
 * Resume functions ask the listed ones again. The lists hold waits weakly, so a wait lives only as
 * long as a task, a join or a suspended coroutine refers to it. Joins are not polled: the tasks
 * they wait for call their OnAwaitedEnded.
 */
#include "engine/tasks/waits.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {
namespace {

// A float delay such as 0.1 is a hair longer than its decimal, and must not cost a frame more.
constexpr double DELAY_TOLERANCE = 1e-5;

struct Wait : TaskState {
    std::function<bool()> isOver;

    void Poll() {
        bool over = false;
        try {
            over = isOver();
        } catch (...) {
            // A condition that throws fails its task, and `over` stays false, so the error reaches
            // whoever awaits it.
            Fail(std::current_exception());
        }
        if (over) {
            Succeed();
        }
    }
};

// Held weakly: a condition may point into its waiter, and must not be asked once that is gone.
using WaitList = std::vector<std::weak_ptr<Wait>>;

WaitList frameWaits;
WaitList endOfFrameWaits;

Task<> Enlist(WaitList& list, std::function<bool()> isOver) {
    auto wait = std::make_shared<Wait>();
    wait->isOver = std::move(isOver);
    wait->Poll();
    if (wait->IsPending()) {
        list.push_back(wait);
    }
    return Task<>(wait);
}

void Resume(WaitList& list) {
    // Waits that begin meanwhile are appended, and get their first look next time.
    const std::size_t count = list.size();
    // Goes by index, because a resumed coroutine may append to this list and move its storage,
    // which would break iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (auto wait = list[i].lock(); wait && wait->IsPending()) {
            wait->Poll();
        }
    }
    std::erase_if(list, [](const auto& entry) {
        const auto wait = entry.lock();
        return !wait || !wait->IsPending();
    });
}

Task<> Delay(double (*clock)(), float seconds) {
    // For 0.1f, which is about 0.1000000015, the end lies near 0.09999 after the start, so a clock
    // that shows 0.1 is enough. For 0 it lies in the past, and Enlist finds the wait over at once.
    const double end = clock() + seconds - DELAY_TOLERANCE;
    return Enlist(frameWaits, [clock, end] { return !(clock() < end); });
}

// Ends with the first of its tasks, or with the last.
struct Join : detail::ResultState<int> {
    std::vector<AnyTask> tasks;
    bool needsAll = false;

    void OnAwaitedEnded() override {
        // Finds the lowest position that is done, so when several tasks are done already, the
        // earliest in the list wins.
        const auto firstDone = std::ranges::find_if(tasks, &AnyTask::IsDone);
        if (needsAll ? std::ranges::all_of(tasks, &AnyTask::IsDone) : firstDone != tasks.end()) {
            value = static_cast<int>(firstDone - tasks.begin());
            Succeed();
        }
    }
};

std::shared_ptr<Join> MakeJoin(std::vector<AnyTask> tasks, bool needsAll) {
    auto join = std::make_shared<Join>();
    join->tasks = std::move(tasks);
    join->needsAll = needsAll;
    for (const AnyTask& task : join->tasks) {
        if (task.IsRunning()) {
            task.State()->AddWaiter(join);
        }
    }
    // Tasks that were done beforehand will not call back, so the join looks once itself. With
    // needsAll and an empty list it ends here.
    join->OnAwaitedEnded();
    return join;
}

}  // namespace

Task<> NextFrame() {
    return Enlist(frameWaits, [frame = Time::Frame()] { return Time::Frame() > frame; });
}

Task<> EndOfFrame() {
    // The first look, made by Enlist, answers false and the second true, so the wait ends at the
    // next end-of-frame pass.
    return Enlist(endOfFrameWaits,
                  [asked = false]() mutable { return std::exchange(asked, true); });
}

Task<> Seconds(float seconds) {
    return Delay(Time::Now, seconds);
}

Task<> RealSeconds(float seconds) {
    return Delay(Time::RealNow, seconds);
}

Task<> WaitUntil(std::function<bool()> condition) {
    return Enlist(frameWaits, std::move(condition));
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    return Task<>(MakeJoin(std::move(tasks), true));
}

Task<int> WhenAny(std::vector<AnyTask> tasks) {
    return Task<int>(MakeJoin(std::move(tasks), false));
}

Task<bool> FinishesWithin(AnyTask task, float realSeconds) {
    const Task<int> race = WhenAny(task, RealSeconds(realSeconds));
    const int winner = co_await race;
    // A task that failed or was cancelled in time also gives true, as only being done matters.
    co_return winner == 0;
}

Task<> Tween(float seconds, std::function<void(float)> step) {
    return Enlist(frameWaits, [seconds, step = std::move(step), start = Time::Now()] {
        const double elapsed = Time::Now() - start;
        // With a length of 0 this holds at the first look, so `step` gets just 1 and the division
        // is never reached. Halfway through 2 seconds, `step` gets 0.5.
        const bool over = !(elapsed < seconds - DELAY_TOLERANCE);
        step(over ? 1.0f : static_cast<float>(elapsed / seconds));
        return over;
    });
}

void detail::ResumeFrameWaits() {
    Resume(frameWaits);
}

void detail::ResumeEndOfFrameWaits() {
    Resume(endOfFrameWaits);
}

}  // namespace engine
