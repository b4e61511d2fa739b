// A store that fails its commits for a while, with the backend left running on it: a full disk,
// or a database that raises at each commit.
#include "backend/support/failing_store.h"
#include "backend/support/log_capture.h"
#include "backend/support/test_backend.h"
#include "support/postgres_cluster.h"

#include <gmock/gmock.h>

#include <thread>

namespace backend::test {
namespace {

using namespace std::chrono_literals;

// How a test makes a store fail its commits, and lets it go.
class Fault {
public:
    virtual ~Fault() = default;
    virtual Options Open(const std::filesystem::path& folder) = 0;
    // Once the backend has made its tables.
    virtual void Start(Backend& backend) = 0;
    virtual void Stop() = 0;
};

// A disk with no room for a large write.
class NoRoom : public Fault {
public:
    explicit NoRoom(bool commitsApart) : commitsApart(commitsApart) {}

    Options Open(const std::filesystem::path& folder) override {
        Options options = QuickOptions(folder);
        options.skipDiskSync = !commitsApart;
        options.syncApart = commitsApart;
        return options;
    }

    void Start(Backend&) override { disk.Fill(); }
    void Stop() override { disk.Free(); }

private:
    bool commitsApart;
    FullDisk disk;
};

class RaisingDatabase : public Fault {
public:
    Options Open(const std::filesystem::path& folder) override {
        Options options = QuickOptions(folder);
        options.databaseUrl = cluster.Url();
        return options;
    }

    void Start(Backend&) override {
        commits.emplace(cluster.Url());
        commits->Start();
    }

    void Stop() override { commits->Stop(); }

private:
    PostgresCluster cluster;
    std::optional<FailingCommits> commits;
};

struct Store {
    const char* name;
    std::function<std::unique_ptr<Fault>()> make;

    friend void PrintTo(const Store& store, std::ostream* out) { *out << store.name; }
};

class RefusingStore : public testing::TestWithParam<Store> {};

INSTANTIATE_TEST_SUITE_P(
    , RefusingStore,
    testing::Values(Store{"TheGamesSqlite", [] { return std::make_unique<NoRoom>(false); }},
                    Store{"TheServersSqlite", [] { return std::make_unique<NoRoom>(true); }},
                    Store{"Postgres", [] { return std::make_unique<RaisingDatabase>(); }}),
    [](const testing::TestParamInfo<Store>& store) { return store.param.name; });

// A game sends its refused batch again, on a new session each time, for as long as the store
// refuses it. Each attempt fails alike, so the fault is logged as a whole: as it starts, and as it
// ends with what it refused, also what a session held back behind a refused batch. The backend
// finds the end by itself, with nobody writing.
TEST_P(RefusingStore, IsLoggedOnceAndLetGoOfByItselfOnceItEnds) {
    constexpr int REFUSED = 6;
    constexpr int HELD_BACK = 1;
    ScratchFolder folder;
    const std::unique_ptr<Fault> fault = GetParam().make();
    Backend backend(fault->Open(folder.path));
    Client me = Guest(backend);
    const Json large = Json::array({Put(me.Own("large"), std::string(1'000'000, 'x'))});
    const auto sendAgain = [&] {
        me.wire = ConnectInProcess(backend);
        me.Call("refresh", me.grant);
        me.seq = 0;
        return me.Write(large);
    };
    LogCapture log;

    fault->Start(backend);
    for (int i = 0; i < REFUSED; ++i) {
        EXPECT_EQ(sendAgain(), "unavailable");
    }
    EXPECT_EQ(me.Get(me.Own("large")), "unavailable");
    const bool refusedWrites = backend.RefusesWrites();
    fault->Stop();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (backend.RefusesWrites() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
        backend.Tick();
    }

    EXPECT_TRUE(refusedWrites);
    EXPECT_FALSE(backend.RefusesWrites());
    EXPECT_EQ(log.Lines("The database refuses writes"), 1) << log.Text();
    EXPECT_EQ(log.Lines(fmt::format("requests refused meanwhile: {}", REFUSED + HELD_BACK)), 1)
        << log.Text();
    EXPECT_EQ(log.Lines("[error]"), 1) << log.Text();
    EXPECT_EQ(sendAgain(), R"({"refused":[]})"_json);
}

}  // namespace
}  // namespace backend::test
