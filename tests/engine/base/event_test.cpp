/*
 * Raises events whose listeners remove, add, destroy or throw while the raise is still under way.
 */
#include "support/frame_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Events = FrameTest;

TEST_F(Events, ListenersMayChangeTheListDuringARaise) {
    Event<int> event;
    std::string heard;
    ListenerId first = ListenerId::None;
    ListenerId third = ListenerId::None;
    // The first raise gives "a1": third is removed before its turn, and the listener added here
    // waits for the next raise. The second gives "2d".
    first = event.Add(nullptr, [&] {
        heard += "a";
        event.Remove(first);
        event.Remove(third);
        event.Add(nullptr, [&] { heard += "d"; });
    });
    event.Add(nullptr, [&](int number) { heard += std::to_string(number); });
    third = event.Add(nullptr, [&] { heard += "c"; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "a12d");
}

TEST_F(Events, AListenerEndsWithItsOwnerAndItsErrorSparesTheRest) {
    Event<> event;
    auto owner = std::make_unique<Lifetime>();
    int calls = 0;
    event.Add(nullptr, [&] {
        // The owner dies before its listener's turn, so the 100 is never added; the error is
        // collected and the last listener still runs.
        owner.reset();
        throw Error("clumsy");
    });
    event.Add(owner.get(), [&] { calls += 100; });
    event.Add(nullptr, [&] { ++calls; });

    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(std::exchange(escapedErrors, {}), ElementsAre("clumsy"));
}

}  // namespace
}  // namespace engine
