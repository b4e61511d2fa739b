// Seeding, offers, jobs, and what happens when the disk lets us down.
#include "backend/durations.h"
#include "backend/support/test_backend.h"

#include <gmock/gmock.h>

namespace backend::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each test builds its own backends from these options, and they share the folder under data. The
// clock lambda reads now through this, so a test moves time for its open backends by changing now.
class Upkeep : public testing::Test {
protected:
    Upkeep() {
        options.clock = [this] { return now; };
        options.seedFolder = seed.path;
        std::filesystem::create_directory(seed.path / "population");
    }

    void WriteSeed(const char* name, const char* text) { std::ofstream(seed.path / name) << text; }

    // Five milliseconds past midnight of day 1000, so that a time rounded down to the day differs
    // from the current one.
    std::int64_t now = 1000 * DAY_MS + 5;
    ScratchFolder data;
    ScratchFolder seed;
    // Declared after data, because members are initialised in that order and the path must exist
    // by then.
    Options options = QuickOptions(data.path);
};

TEST_F(Upkeep, SeedsAreMergedAndNeverUndoTheOperator) {
    WriteSeed("a.json", R"({"Shared":{"a":1,"gone":1}})");
    WriteSeed("b.json", R"({"Shared":{"b":2},"flag":false})");
    WriteSeed("population/players.json", R"({"Shared":{"b":0,"rival":1}})");
    {
        Backend backend(options);
        backend.Set("flag", true);
        backend.Set("Shared/gone", nullptr);
    }
    WriteSeed("b.json", R"({"Shared":{"b":20,"c":3},"flag":{"x":1}})");
    // The stored b keeps its 2 against the seed's 20, while the new c comes in. The object offered
    // for flag yields to the operator's true, and the deleted key stays out.
    EXPECT_EQ(Backend(options).Get(""), R"({"Shared":{"a":1,"b":2,"c":3},"flag":true})"_json);

    options.populate = true;
    EXPECT_EQ(Backend(options).Get("Shared"), R"({"a":1,"b":2,"c":3,"rival":1})"_json);
    // A deletion holds for the population's seeds too, although the next backend opens with
    // populate still on.
    Backend(options).Set("Shared/rival", nullptr);
    EXPECT_EQ(Backend(options).Get("Shared/rival"), nullptr);

    WriteSeed("c.json", R"({"bad.key":1})");
    EXPECT_THAT([&] { Backend{options}; }, ThrowsMessage<Error>(HasSubstr("c.json")));
}

TEST_F(Upkeep, OffersRollOverByWholePeriods) {
    WriteSeed("offers.json", R"({"SpecialOffers":{"DailyOffers":[1]}})");
    Backend backend(options);
    // The seed gives no start time, so the backend sets one: 1000 days and 5 ms round down to day
    // 1000.
    EXPECT_EQ(backend.Get("SpecialOffers/dailyOffersTimestamp"), 1000 * DAY_MS);
    backend.Set("SpecialOffers/weeklyOffersTimestamp", now);
    const std::int64_t weekStart = now;

    // This makes it 1007 days and 4 ms: a new day for the daily offers, but one millisecond short
    // of a week since weekStart.
    now += 7 * DAY_MS - 1;
    backend.Tick();
    EXPECT_EQ(backend.Get("SpecialOffers/dailyOffersTimestamp"), 1007 * DAY_MS);
    EXPECT_EQ(backend.Get("SpecialOffers/weeklyOffersTimestamp"), weekStart);
    // Now 15 days less 1 ms have passed since weekStart. Two whole weeks fit, so the start moves
    // by 14 days and not to the current time.
    now += 8 * DAY_MS;
    backend.Tick();
    EXPECT_EQ(backend.Get("SpecialOffers/weeklyOffersTimestamp"), weekStart + 14 * DAY_MS);
}

TEST_F(Upkeep, AJobRunsOnceWhenDueAndAFailedRunLeavesNoTrace) {
    bool fails = false;
    options.jobs = {{"count", DAY_MS, [&](Backend& backend) {
                         // The key holds the time of the run, so a second run would show as a
                         // second entry.
                         backend.Set(fmt::format("runs/at{}", backend.Now()), true);
                         if (fails) {
                             throw std::runtime_error("as the test wishes");
                         }
                     }}};
    Backend one(options);
    Backend another(options);
    // Both backends work on one store and tick a millisecond apart, so a job that ran in each of
    // them would be counted twice.
    const auto runsAfter = [&](std::int64_t waitMs) {
        now += waitMs;
        one.Tick();
        ++now;
        another.Tick();
        return one.Get("runs").size();
    };
    EXPECT_EQ(runsAfter(0), 1);
    EXPECT_EQ(runsAfter(DAY_MS - HOUR_MS), 1);
    fails = true;
    // A day has passed and the job is due, but its write is undone with the error, which Tick
    // keeps to itself. RunJob below passes it on to the caller.
    EXPECT_EQ(runsAfter(HOUR_MS), 1);
    EXPECT_ANY_THROW(one.RunJob("count"));
    fails = false;
    // A failed job is not tried again a millisecond later, but an hour on it is, without waiting
    // another day.
    EXPECT_EQ(runsAfter(1), 1);
    EXPECT_EQ(runsAfter(HOUR_MS), 2);
}

TEST_F(Upkeep, ASecondGameIsRefusedButNotTheOperator) {
    Options game = options;
    game.exclusive = true;
    {
        Backend first(game);
        // The claim lasts as long as first does: a second exclusive backend is turned away, one
        // without the flag gets in, and after the block the folder can be claimed again.
        EXPECT_THAT([&] { Backend{game}; }, ThrowsMessage<Error>(HasSubstr("already running")));
        EXPECT_NO_THROW(Backend{options});
    }
    EXPECT_NO_THROW(Backend{game});
}

TEST_F(Upkeep, ADamagedFileIsReported) {
    std::ofstream(data.path / "backend.sqlite") << std::string(5000, 'x');
    EXPECT_THAT([&] { Backend{options}; }, ThrowsMessage<Error>(HasSubstr("not a database")));
}

TEST_F(Upkeep, AFullDiskFailsTheWholeBatchAlsoWhenItIsSentAgain) {
    Backend backend(options);
    Client client = Guest(backend);
    Client other = Guest(backend);
    client.Listen(1, "value", client.Own("small"));
    // Clears what listening itself brought, so that a later event can come only from the writes
    // below.
    client.TakeEvents();
    const std::string large(1'000'000, 'x');
    const Json writes = {{{"path", client.Own("small")}, {"value", 1}},
                         {{"path", client.Own("large")}, {"value", large}}};
    // The client greets again before it sends the batch again, and nothing later goes before it.
    const auto sendAgain = [&] {
        client.Call("hello");
        client.seq = 0;
        return client.Write(writes);
    };
    // Puts the batch on the wire without waiting for an answer, so that two clients' batches can
    // be taken in one turn.
    const auto send = [](Client& sender, const Json& batch) {
        sender.wire->Send(BatchMessage(1, "s", 1, batch).dump());
    };

    FullDisk disk;
    disk.Fill();
    const Json result = client.Write(writes);
    const Json later = client.Write(Json::array({{{"path", client.Own("later")}, {"value", 2}}}));
    const Json again = sendAgain();
    // A batch that shares the commit does not share the failure.
    client.Call("hello");
    backend.Together([&] {
        send(client, writes);
        send(other, Json::array({{{"path", other.Own("n")}, {"add", 1}}}));
    });
    disk.Free();

    EXPECT_EQ(result, "unavailable");
    // This write is as small as the one that other gets through on the full disk; it fails because
    // it may not overtake the failed batch before it in the stream.
    EXPECT_EQ(later, "unavailable");
    EXPECT_EQ(again, "unavailable");
    EXPECT_THAT(client.wire->Receive(), HasSubstr("unavailable"));
    EXPECT_THAT(other.wire->Receive(), HasSubstr(R"("refused":[])"));
    EXPECT_EQ(other.Get(other.Own("n")), 1);
    EXPECT_EQ(client.TakeEvents(), Json::array());
    // Not even the small value was kept, though it came first in the batch.
    EXPECT_EQ(backend.Get(client.Own("")), Json());

    // The failure was not remembered as the batch's answer: with room on the disk the same batch
    // is applied, and the listener hears of it once.
    EXPECT_EQ(sendAgain(), R"({"refused":[]})"_json);
    EXPECT_EQ(client.Set(client.Own("later"), 2), "ok");
    EXPECT_EQ(client.TakeEvents(), R"([{"listener":1,"value":1}])"_json);
    EXPECT_EQ(client.Get(client.Own("")), (Json{{"large", large}, {"later", 2}, {"small", 1}}));
}

}  // namespace
}  // namespace backend::test
