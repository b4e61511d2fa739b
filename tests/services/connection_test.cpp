// The client on a line that the test cuts at chosen moments.

#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/storage/commit_faults.h"
#include "engine/time/time.h"
#include "services/connection/direct_transport.h"
#include "services/device_test.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Longer than any test: a store told to fail for it fails until it is healed.
constexpr std::int64_t AN_HOUR_MS = 3'600'000;

// A direct line that notes when, on the engine's clock, each batch of writes was sent.
class TimedLine final : public Transport {
public:
    explicit TimedLine(backend::Backend& backend) : line(backend) {}

    // Looks into each message for its operation and notes the time of writes alone; other requests
    // pass through unrecorded. The parsing has to come first, because the text is moved away when
    // it is sent on.
    void Send(std::string text) override {
        if (nlohmann::json::parse(text).value("op", "") == "write") {
            batchesSentAt.push_back(engine::Time::RealNow());
        }
        line.Send(std::move(text));
    }
    std::vector<TransportEvent> Poll() override { return line.Poll(); }

    // In seconds. A test keeps a reference to this list after the hub has taken over the
    // transport, so the list may be read only until that hub is gone.
    std::vector<double> batchesSentAt;

private:
    DirectTransport line;
};

// Runs the device against a backend inside the test, whose store fails when `faults` says so and
// whose line can be cut and mended.
class ConnectionTest : public DeviceTest {
protected:
    ConnectionTest() { LaunchOn(backend); }
    // The hub belongs to the base class, which is destroyed after `backend`. Without this Quit,
    // its transport would for a while refer to a backend that is gone.
    ~ConnectionTest() override { Quit(); }

    void LaunchOn(backend::Backend& target) {
        Quit();
        auto transport = std::make_unique<DirectTransport>(target);
        // The hub owns the transport from the next line on. This pointer is for cutting the line,
        // and dangles once the hub is closed.
        line = transport.get();
        Launch(std::move(transport));
    }

    // The frame after the disconnection lets the client notice it, so that a test can check the
    // offline state right away.
    void Cut() {
        line->Disconnect();
        Frame();
    }

    // Returns when the hub has nothing left to do, so what was held back while offline has been
    // sent and answered by then.
    void Mend() {
        line->Connect();
        Settle();
    }

    backend::Options FailingOnCue() const {
        backend::Options options = QuickBackend();
        options.commitFaults = faults;
        return options;
    }

    // Has to stand before `backend`, whose initializer calls FailingOnCue and copies this pointer.
    // In the other order the options would be given a pointer not yet constructed.
    std::shared_ptr<backend::CommitFaults> faults = std::make_shared<backend::CommitFaults>();
    backend::Backend backend{FailingOnCue()};
    DirectTransport* line = nullptr;
};

TEST_F(ConnectionTest, WritesApplyOnceAndInOrderWhenTheirAnswersAreLost) {
    const Reference wins = SignIn().Child("wins");
    const engine::Task<> first = wins.Add(1);
    // Requests go out at the end of a frame and answers are taken at the start of a later one. So
    // the backend has already added the 1 here, while the client does not know it yet.
    Frame();
    ASSERT_EQ(backend.Get(wins.Path()), 1);
    Cut();
    EXPECT_FALSE(IsReachable());
    // Writes that wait for the line do not count as work. Otherwise Settle would run into its time
    // limit whenever the client is offline.
    EXPECT_FALSE(hub->Busy());

    wins.Add(10);
    const engine::Task<Snapshot> read = wins.Get();
    Frame();
    wins.Set(500);
    const engine::Task<> all = Database().WaitForPendingWrites();
    EXPECT_TRUE(first.IsRunning() && read.IsRunning() && all.IsRunning());

    Mend();
    EXPECT_TRUE(first.Succeeded() && all.Succeeded());
    // The read was asked between the two later writes and has to see 1 + 10. A first write applied
    // twice would give 12, and a read that slipped behind the Set would give 500.
    EXPECT_EQ(read.Result().Int(), 11);
    EXPECT_EQ(backend.Get(wins.Path()), 500);
}

// The session is let go as if the line had gone down, though it stays open.
TEST_F(ConnectionTest, WhatWasAskedBehindABatchThatWasNotStoredFaresAsOnALostLine) {
    const Reference cash = SignIn().Child("cash");
    cash.OnValue(this, Note());
    Await(cash.Set(10));
    faults->FailNext(1);
    const engine::Task<> write = cash.Set(4);
    const engine::Task<Snapshot> read = cash.Get();
    const engine::Task<> mail = Auth().SendPasswordResetMail("mo@example.org");
    // The first frame sends the batch at its end; the second hears at its start that it was not
    // stored. The mail request then ends with an error, while the write and the read stay pending
    // for the next attempt.
    Frame();
    Frame();
    EXPECT_FALSE(IsReachable());
    EXPECT_EQ(ErrorOf(mail), "offline");
    EXPECT_TRUE(write.IsRunning() && read.IsRunning());
    EXPECT_EQ(backend.Get(cash.Path()), 10);

    // Five seconds is the first wait before a batch is sent again.
    Frame(5);
    Settle();
    EXPECT_TRUE(IsReachable());
    EXPECT_TRUE(write.Succeeded());
    EXPECT_EQ(read.Result().Int(), 4);
    EXPECT_EQ(backend.Get(cash.Path()), 4);
    // The listener hears the 4 once and is never set back to 10 in between, though the first
    // attempt at storing it failed.
    EXPECT_THAT(heard, ElementsAre("cash=10", "cash=4"));
}

TEST_F(ConnectionTest, AFramesWritesAreOneChangeEvenWithAReadBetweenThem) {
    const Reference me = SignIn();
    me.OnValue(this, [&](const Snapshot& node) { heard.push_back(node.RawJson()); });
    Settle();
    me.Child("cash").Set(0);
    me.Get();
    me.Child("pub").Set(true);
    // Nothing leaves the client before the frame ends.
    EXPECT_TRUE(backend.Get(me.Path()).is_null());
    Settle();
    // After the first, empty value there is a single event with both children. Had the read split
    // the batch, an event with the cash alone would have come first.
    EXPECT_THAT(heard, ElementsAre("", R"({"cash":0,"pub":true})"));
}

TEST_F(ConnectionTest, ListenersCatchUpWithoutRepeatingThemselves) {
    const Reference me = SignIn();
    backend.Set(me.Path(), {{"same", 1}, {"mail", {{"m1", 1}}}, {"stands", {5, 6}}});
    me.Child("same").OnValue(this, Note());
    me.Child("mail").OnChildAdded(this, Note());
    me.Child("stands").OnChildChanged(this, Note());
    Settle();
    EXPECT_THAT(heard, ElementsAre("same=1", "m1=1"));

    heard.clear();
    Cut();
    // Made while the client cannot hear it: "same" stays as it was, "mail" gains m2, and in
    // "stands" index 1 goes from 6 to 7 while index 2 is new.
    backend.Set(me.Path(), {{"same", 1}, {"mail", {{"m1", 1}, {"m2", 2}}}, {"stands", {5, 7, 8}}});
    Mend();
    // The unchanged value and the known m1 are not announced again. The 8 at index 2 is an added
    // child, so a listener for changed children does not hear it.
    EXPECT_THAT(heard, ElementsAre("m2=2", "1=7"));
}

TEST_F(ConnectionTest, AListenerThatWritesBackWhatItHearsComesToRest) {
    const Reference role = SignIn().Child("role");
    role.OnValue(this, [&](const Snapshot& node) {
        Note()(node);
        role.Set(node.Json());
    });
    Settle();
    role.Set(1);
    // Sends the 1 on its own, so that its echo comes back when the client already holds 2. If that
    // echo were heard, the listener would write 1 back and the two values could chase each other
    // without end.
    hub->Flush();
    role.Set(2);
    // A fixed number of frames, since Settle would wait out its whole limit if the listener never
    // came to rest.
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
    }
    EXPECT_THAT(heard, ElementsAre("role=", "role=2"));
    EXPECT_FALSE(hub->Busy());
}

TEST_F(ConnectionTest, ListenersEndWithTheirOwnerOrARefusalButNotWithASignOut) {
    auto owner = std::make_unique<engine::Lifetime>();
    SignIn().OnValue(owner.get(), Note());
    Database().Ref("versions/v").OnValue(this, Note());
    const Listener refused =
        Database().Ref("Users/somebody").OnValue(this, Note(), [&](const ServiceError& error) {
            heard.push_back(error.code);
        });
    // Sends the requests, so that the owner goes away while the answer is still on its way.
    // Nothing of the user's node may turn up in `heard` after that.
    Frame();
    owner.reset();
    Settle();
    EXPECT_FALSE(refused.IsActive());

    Auth().SignOut();
    Settle();
    backend.Set("versions/v", 2);
    SignIn();
    Settle();
    EXPECT_THAT(heard, ElementsAre("v=", "denied", "v=2"));
}

TEST_F(ConnectionTest, WritesMadeOfflineBeforeASignOutGoOutInTheOldName) {
    const Reference me = SignIn();
    Cut();
    me.Child("cash").Set(3);
    Auth().SignOut();
    // Signing in is not kept for later as a write is: without a line it ends with an error, and so
    // does the web request below.
    EXPECT_EQ(ErrorOf(Auth().SignInAsGuest()), "offline");
    EXPECT_FALSE(Await(Http().Get("backend:/getClubs")).Ok());
    Mend();
    EXPECT_EQ(backend.Get(me.Path() + "/cash"), 3);
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(ConnectionTest, OfflineReadsOfASyncedNodeSeeThePendingWrites) {
    const Reference me = SignIn();
    me.KeepSynced();
    me.Child("team").Set(std::vector{1, 2, 3});
    Settle();
    backend.Set(me.Path() + "/mail", "hello");
    // The mail set directly in the backend has to reach the synced copy before the line goes, as
    // the offline read below expects it.
    Frame(31);
    Await(me.Child("wins").Set(4));

    Database().GoOffline();
    // Worked out on the synced copy, 4 + 1 = 5, while the backend still holds 4. The removed team
    // member leaves a null, so that the 3 keeps its index.
    me.Child("wins").Add(1);
    me.Child("team/1").Remove();
    Frame();
    const std::string expected = R"({"mail":"hello","team":[1,null,3],"wins":5})";
    EXPECT_EQ(me.Get().Result().RawJson(), expected);
    EXPECT_EQ(backend.Get(me.Path() + "/wins"), 4);

    Database().GoOnline();
    EXPECT_EQ(Await(me.Get()).RawJson(), expected);
}

// A batch that the store fails as the game closes is sent again while the game waits for its
// writes, though no frames run: at once, and a few seconds later if the store still fails then.
TEST_F(ConnectionTest, AWriteThatTheStoreFailsJustBeforeTheQuitIsStoredByIt) {
    const Reference cash = SignIn().Child("cash");
    // In the first case the immediate resend succeeds. In the second the store still fails at that
    // moment, and a later attempt within FinishWrites has to do it.
    for (const auto& fail : std::vector<std::function<void()>>{
             [&] { faults->FailNext(1); },
             [&] { faults->FailFor(1500); },
         }) {
        // Puts back a value other than 4, so that the final check cannot pass on what the round
        // before has stored.
        Await(cash.Set(10));
        fail();
        cash.Set(4);
        RunUntil([] { return !IsReachable(); });
        EXPECT_TRUE(hub->FinishWrites(10s));
        EXPECT_EQ(backend.Get(cash.Path()), 4);
        Settle();
    }
}

// Each wait is twice the last, up to a minute; once the batch is stored, the next starts again
// at the first.
TEST_F(ConnectionTest, ABatchThatIsNotStoredIsSentAgainLessAndLessOften) {
    auto timed = std::make_unique<TimedLine>(backend);
    const std::vector<double>& sent = timed->batchesSentAt;
    Quit();
    Launch(std::move(timed));
    const Reference cash = SignIn().Child("cash");
    // Gives up after 1000 frames of 0.25 s, so that a batch that is never stored fails the checks
    // below instead of hanging the test.
    const auto frameUntilStored = [&](int value) {
        for (int frame = 0; frame < 1000 && backend.Get(cash.Path()) != value; ++frame) {
            Frame(0.25);
        }
    };
    faults->FailFor(AN_HOUR_MS);
    cash.Set(4);
    // These 200 s hold sends at about 0, 5, 15, 35, 75, 135 and 195 s, which gives the six waits
    // 5, 10, 20, 40, 60 and 60.
    for (int frame = 0; frame < 800; ++frame) {
        Frame(0.25);
    }
    faults->Heal();
    frameUntilStored(4);
    faults->FailNext(1);
    const std::size_t sentBefore = sent.size();
    cash.Set(5);
    frameUntilStored(5);

    std::vector<double> gaps;
    for (std::size_t i = 1; i < sent.size(); ++i) {
        // The time between the last send of the 4 and the first send of the 5 is no wait for a
        // resend, so it is left out.
        if (i != sentBefore) {
            gaps.push_back(sent[i] - sent[i - 1]);
        }
    }
    const std::vector<double> waits = {5, 10, 20, 40, 60, 60, 5};
    // Also guards the erase below, which needs at least seven gaps for its range to be valid.
    ASSERT_GE(gaps.size(), waits.size()) << testing::PrintToString(gaps);
    // After the 200 s of failing, the healed store takes the batch at its next resend, within a
    // minute.
    gaps.erase(gaps.begin() + 6, gaps.end() - 1);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // Give or take the frames of greeting again.
        EXPECT_NEAR(gaps[i], waits[i], 1) << testing::PrintToString(gaps);
    }
    EXPECT_EQ(backend.Get(cash.Path()), 5);
}

TEST_F(ConnectionTest, QuittingWithoutAConnectionSaysThatWritesAreLost) {
    const Reference me = SignIn();
    Cut();
    me.Set(1);
    // The line stays cut, so the write cannot go out within the 20 ms, and the result reports
    // that.
    EXPECT_FALSE(hub->FinishWrites(20ms));
}

TEST_F(ConnectionTest, EachBackendKeepsItsOwnUserAndAnUnknownTokenSignsOut) {
    SignIn();
    backend::Backend other(QuickBackend());
    settings.Set("server", "ws://elsewhere:1");
    LaunchOn(other);
    EXPECT_FALSE(Auth().CurrentUser());

    // The user of the first launch is found again under this setting, but `other` never issued
    // their token. Asking for a new one is therefore refused, and the refusal signs them out.
    settings.Set("server", "");
    LaunchOn(other);
    EXPECT_TRUE(Auth().CurrentUser());
    EXPECT_EQ(ErrorOf(Auth().IdToken(true)), "unauthenticated");
    EXPECT_FALSE(Auth().CurrentUser());
    // `other` is destroyed at the end of this body, before the fixture's destructor runs, so the
    // hub that uses it has to go first.
    Quit();
}

TEST_F(ConnectionTest, TheIdTokenIsFetchedAgainOnlyNearItsEnd) {
    SignIn();
    EXPECT_TRUE(Auth().IdToken().Succeeded());
    // Late in the token's life the kept one is no longer handed out: the task is still running, as
    // it has to ask the backend. Before this and after the answer it is done at once.
    Frame(3500);
    EXPECT_TRUE(Auth().IdToken().IsRunning());
    Settle();
    EXPECT_TRUE(Auth().IdToken().Succeeded());
}

}  // namespace
}  // namespace services
