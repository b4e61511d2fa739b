// How the backend's work grows with the number of players. No sockets are involved.
#include "jobs/jobs.h"
#include "server/world.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using backend::test::Client;

double MedianMs(int runs, const std::function<void(int)>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work(run);
        times.push_back(Milliseconds(Clock::now() - start));
    }
    return Percentile(times, 50);
}

void FindOpponents(Client& client, int rating) {
    for (const Json& query : {Json{{"orderBy", "MMR"}, {"startAt", rating}, {"first", 6}},
                              Json{{"orderBy", "MMR"}, {"endAt", rating}, {"last", 6}}}) {
        client.Call("get", {{"path", "UserProfiles"}, {"query", query}}).at("order").at(5);
    }
}

void Load(Client& client, const Account& account) {
    client.Call("refresh", {{"refreshToken", account.refreshToken}});
    client.Get("Users/" + account.uid).at("goons");
    client.Get("UserProfiles/" + account.uid).at("MMR");
}

void Report(benchmark::State& state, const std::string& name, std::span<const double, 2> ms) {
    state.counters[name + "_small_ms"] = ms[0];
    state.counters[name + "_large_ms"] = ms[1];
    state.counters[name + "_growth"] = ms[1] / ms[0];
}

// The two sizes take turns, so that whatever else the machine does falls on both.
void ReadsAtAMillionProfiles(benchmark::State& state, Store store) {
    constexpr std::array SIZES = {10'000, 1'000'000};
    constexpr int TURNS = 10;
    constexpr int RUNS = 50;
    std::array worlds = {World(store), World(store)};
    std::array<std::vector<Account>, 2> accounts;
    std::array<std::unique_ptr<backend::Backend>, 2> backends;
    for (const int i : {0, 1}) {
        worlds[i].GrowProfilesTo(SIZES[i]);
        accounts[i] = worlds[i].AddPlayers(TURNS * RUNS);
        backends[i] = std::make_unique<backend::Backend>(worlds[i].BackendOptions());
    }

    std::array<double, 2> queries{};
    std::array<double, 2> loads{};
    for (auto _ : state) {
        for (int turn = 0; turn < TURNS; ++turn) {
            for (const int i : {0, 1}) {
                Client client(backend::test::ConnectInProcess(*backends[i]));
                const int first = turn * RUNS;
                loads[i] +=
                    MedianMs(RUNS, [&](int run) { Load(client, accounts[i][first + run]); }) /
                    TURNS;
                queries[i] +=
                    MedianMs(RUNS,
                             [&](int run) { FindOpponents(client, 100 + 5 * (first + run)); }) /
                    TURNS;
            }
        }
    }
    Report(state, "query", queries);
    Report(state, "load", loads);
}

// Each job's first run, in which every rank has to be written, in a new world each turn. The
// sizes take turns, and the median of each is kept. The smaller world is quick to make, and its
// short runs are the more easily disturbed (by a fifth either way, from one run to the next), so it
// has more turns.
void JobsAtAHundredThousand(benchmark::State& state, Store store) {
    constexpr std::array SIZES = {10'000, 100'000};
    constexpr std::array TURNS = {9, 3};
    std::map<std::string, std::array<std::vector<double>, 2>> runs;
    for (auto _ : state) {
        for (int turn = 0; turn < TURNS[0]; ++turn) {
            for (const int i : {0, 1}) {
                if (turn >= TURNS[i]) {
                    continue;
                }
                World world(store);
                world.GrowProfilesTo(SIZES[i]);
                backend::Options options = world.BackendOptions();
                options.jobs = jobs::All();
                // As the server does, so that no job pays for writing back what the one before
                // it left in SQLite's journal.
                options.checkpointApart = true;
                backend::Backend backend(options);
                for (const backend::Job& job : options.jobs) {
                    runs[job.name][i].push_back(
                        MedianMs(1, [&](int) { backend.RunJob(job.name); }));
                }
            }
        }
    }
    for (const auto& [name, samples] : runs) {
        const std::array<double, 2> ms = {Percentile(samples[0], 50), Percentile(samples[1], 50)};
        Report(state, name, ms);
    }
}

BENCHMARK_CAPTURE(ReadsAtAMillionProfiles, sqlite, Store::Sqlite)->Iterations(1);
BENCHMARK_CAPTURE(ReadsAtAMillionProfiles, postgres, Store::Postgres)->Iterations(1);
BENCHMARK_CAPTURE(JobsAtAHundredThousand, sqlite, Store::Sqlite)->Iterations(1);
BENCHMARK_CAPTURE(JobsAtAHundredThousand, postgres, Store::Postgres)->Iterations(1);

}  // namespace
}  // namespace bench
