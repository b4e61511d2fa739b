/*
 * Checks when coroutine tasks run, wait, fail and are cancelled, with simulated time moved on by
 * Run. Workers leave marks in a shared trace: "(" when work begins, ")" when its wait is over and
 * "." when its coroutine is destroyed. Thus "()." is finished work and "(." is work cut short. A
 * task belongs to the component that runs it, not to whoever holds or awaits it, and several tests
 * release one side or the other to show this.
 */
#include "engine/base/scope_exit.h"
#include "support/frame_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Worker : public Component {
public:
    Worker(Object object, std::string& trace) : Component(std::move(object)), trace(trace) {}

    Task<> Work(float seconds) {
        // Runs when the coroutine frame is destroyed, so the dot appears after cancellation as
        // well as after a normal end.
        const ScopeExit cleanUp([this] { trace += "."; });
        trace += "(";
        co_await Seconds(seconds);
        trace += ")";
    }

    Task<> Await(Task<> other) {
        co_await other;
        trace += "after";
    }

    Task<> HideSelfThenWait() {
        co_await NextFrame();
        SetActive(false);
        trace += "hidden";
        co_await NextFrame();
        trace += "late";
    }

    Task<int> FailLater() {
        co_await NextFrame();
        throw Error("broken");
    }

    Task<> Catch() {
        try {
            co_await FailLater();
        } catch (const Error& error) {
            trace += error.what();
        }
    }

private:
    std::string& trace;
};

class Tasks : public FrameTest {
protected:
    Tasks() { trace.clear(); }

    Handle<Worker> Hire() { return Object::Create("worker").AddComponent<Worker>(trace); }

    // Workers write to it as they end, after the fixture's members are gone.
    static inline std::string trace;
    Handle<Worker> worker = Hire();
};

TEST_F(Tasks, RunAtOnceUpToTheFirstRealWait) {
    EXPECT_TRUE(worker->Work(0).Succeeded());
    // Dropping the returned task does not stop the work.
    worker->Work(0.1f);
    EXPECT_EQ(trace, "().(");
    // Four frames of 0.02 seconds fall short of 0.1; the fifth, below, reaches it.
    Run(0.08);
    EXPECT_EQ(trace, "().(");
    Run();
    EXPECT_EQ(trace, "().().");
}

TEST_F(Tasks, OnlyRealTimePassesAtScaleZero) {
    Time::SetScale(0);
    const Task<> game = Seconds(0.1f);
    const Task<> real = RealSeconds(0.1f);
    const Task<> frame = NextFrame();
    Run(1);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_TRUE(real.IsDone());
    EXPECT_TRUE(frame.IsDone());
}

TEST_F(Tasks, NothingResumesIntoADestroyedComponentNorAfterWaitingForOne) {
    // The awaiting worker lives on, but what it awaits dies with its owner. Its task fails instead
    // of hanging, and "after" is never written.
    const Task<> waiting = Hire()->Await(worker->Work(1));
    worker->Release();
    Run(2);
    EXPECT_EQ(trace, "(.");
    EXPECT_TRUE(waiting.Failed());
}

TEST_F(Tasks, AnotherOwnersWorkOutlivesWhoeverAwaitedIt) {
    const Handle<Worker> impatient = Hire();
    // The other way round: the awaiter goes, so "after" is missing, while the work itself ends
    // normally.
    impatient->Await(worker->Work(1));
    impatient->Release();
    Run(2);
    EXPECT_EQ(trace, "().");
}

TEST_F(Tasks, HidingStopsRoutinesWithTheirStepsButNotTasksOrTimers) {
    int ticks = 0;
    // Started with Run, this is a routine, and hiding the object ends it together with the work it
    // awaits.
    worker->Run(worker->Await(worker->Work(1)));
    worker->Repeat(0.5f, 0.25f, [&ticks] { ++ticks; });
    worker->SetActive(false);
    EXPECT_EQ(trace, "(.");

    worker->Work(1);
    Run(10);
    EXPECT_EQ(trace, "(.().");
    // The first tick is at 0.5 seconds and the rest follow every 0.25: 1 + 9.5 / 0.25 = 39, all
    // while hidden.
    EXPECT_EQ(ticks, 39);
}

TEST_F(Tasks, ARoutineThatHidesItsOwnObjectRunsToItsNextWait) {
    worker->Run(worker->HideSelfThenWait());
    Run(1);
    EXPECT_EQ(trace, "hidden");
}

TEST_F(Tasks, AnErrorGoesToWhoeverAwaitsOrAsksAndElseToTheLog) {
    worker->Catch();
    worker->FailLater();
    Run();
    EXPECT_EQ(trace, "broken");
    // This is the failure that nobody awaited. The other one was caught in Catch and so appears in
    // the trace alone.
    EXPECT_THAT(std::exchange(escapedErrors, {}), ElementsAre("broken"));

    const Promise<int> refused;
    refused.Reject("denied");
    // The first outcome stands, so resolving after a rejection changes nothing.
    refused.Resolve(1);
    EXPECT_EQ(refused.GetTask().ErrorMessage(), "denied");
    EXPECT_THROW(refused.GetTask().Result(), Error);
}

TEST_F(Tasks, RacesAndJoins) {
    const Promise<> answer;
    const Task<int> race = WhenAny(answer.GetTask(), Seconds(1));
    const Task<bool> tooLate = FinishesWithin(answer.GetTask(), 1);
    const Task<bool> inTime = FinishesWithin(answer.GetTask(), 3);
    const Task<> all = WhenAll(answer.GetTask(), Seconds(1));
    Run(2);
    // The result is the position of the winner: the timer is second, so 1.
    EXPECT_EQ(race.Result(), 1);
    EXPECT_FALSE(tooLate.Result());
    EXPECT_TRUE(all.IsRunning());

    answer.Resolve();
    // No frame runs between the answer and these checks, so those who wait must resume within
    // Resolve.
    EXPECT_TRUE(inTime.Result());
    EXPECT_TRUE(all.Succeeded());
}

TEST_F(Tasks, AConditionIsNotAskedOnceItsWaiterIsGone) {
    int questions = 0;
    worker->Await(WaitUntil([&questions] { return ++questions < 0; }));
    worker->Release();
    Run(1);
    // The condition never holds, so without the release it would be asked in each frame of the
    // second.
    EXPECT_EQ(questions, 2);
}

TEST_F(Tasks, ATweenRunsFromExactlyZeroToExactlyOne) {
    std::vector<float> shares;
    const Task<> tween = Tween(0.05f, [&shares](float share) { shares.push_back(share); });
    Run(1);
    // The first call comes at once with 0. Frames of 0.02 seconds then give 0.02 / 0.05 = 0.4 and
    // 0.8, and the third, at 0.06, is cut to 1.
    EXPECT_THAT(shares, ElementsAre(0, testing::FloatEq(0.4f), testing::FloatEq(0.8f), 1));
}

}  // namespace
}  // namespace engine
