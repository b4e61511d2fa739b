// The real server under many players, over loopback.
#include "backend/tree/path.h"
#include "server/crowd.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

// As many of the wanted connections as a process may have here. The server that is started next
// inherits the limit.
int AllowedConnections(int wanted) {
    // Kept free for files and sockets other than the players' connections.
    constexpr int OTHER_DESCRIPTORS = 50;
    // For 20,000 players 20,050 descriptors are needed. If the hard limit is 4,096 and cannot be
    // raised, 4,046 players are allowed.
    const rlim_t needed = wanted + OTHER_DESCRIPTORS;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Only a privileged user may raise the hard limit.
    if (const rlimit raised{needed, needed};
        limit.rlim_max < needed && setrlimit(RLIMIT_NOFILE, &raised) == 0) {
        limit = raised;
    }
    // The soft limit is the one that is enforced, so it is moved up to the hard one.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    return std::min<rlim_t>(wanted, limit.rlim_max - OTHER_DESCRIPTORS);
}

double ResidentKilobytes(int pid) {
    double size = 0;
    double residentPages = 0;
    // The second field is the resident size in pages. 250 pages of 4,096 bytes give 1,024 KB, with
    // a KB of 1,000 bytes. If the file cannot be read, the result is 0.
    std::ifstream(fmt::format("/proc/{}/statm", pid)) >> size >> residentPages;
    return residentPages * getpagesize() / 1000;
}

// Each player sends nine requests: the refresh from Join, seven value listeners and one for added
// children.
void JoinAsTheGameDoes(Crowd& crowd, int port, std::span<const Account> accounts) {
    constexpr int AT_ONCE = 500;
    for (int player = 0; player < std::ssize(accounts); ++player) {
        const std::string profile = "UserProfiles/" + accounts[player].uid;
        crowd.Join(port, accounts[player]);
        for (const std::string& path : std::initializer_list<std::string>{
                 "versions", "isUndergoingMaintenance", "GlobalParameters", "TosAndPpVersions",
                 "RankLists/lastUpdateTimestamp", profile + "/isBanned", profile + "/clubId"}) {
            crowd.Listen(player, "value", path);
        }
        crowd.Listen(player, "childAdded", "UserNotifications/" + accounts[player].uid);
        // Lets the server catch up after player 0 and then after every 500 more, which keeps at
        // most 4,500 requests open.
        if (player % AT_ONCE == 0) {
            crowd.RunUntilAnswered();
        }
    }
    crowd.RunUntilAnswered();
}

// Every player taps every four seconds, and every eighth time also saves and reads their own data
// back, as the game does to keep its copy fresh.
void ConnectedPlayers(benchmark::State& state, Store store) {
    // The taps are spread evenly over the interval: with 5,000 players one is due every 0.8 ms.
    constexpr Clock::duration TAP_INTERVAL = 4s;
    constexpr int TAPS_A_SAVE = 8;
    constexpr int ROUNDS = 3;
    // Has to come before Serve, as the server takes over the limit when it starts. The count may
    // be lower than the argument, so the result reports the real one.
    const int players = AllowedConnections(state.range());
    World world(store);
    const std::vector<Account> accounts = world.AddPlayers(players);
    const auto server = world.Serve();
    Crowd crowd;
    JoinAsTheGameDoes(crowd, server->Port(), accounts);

    std::vector<double> waits;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int tap = 0; tap < ROUNDS * players; ++tap) {
            const int player = tap % players;
            // Waits count from when a write was due, so that falling behind hides nothing.
            const Clock::time_point due = start + TAP_INTERVAL * tap / players;
            // `due` is copied because the answer arrives after this turn of the loop has ended.
            const auto note = [&waits, due] { waits.push_back(Milliseconds(Clock::now() - due)); };
            crowd.RunUntil(due);
            crowd.Write(player, TappedPaths(), note);
            // Staggers the saves so that about an eighth of the players save in each round. Round
            // 0 takes those whose number modulo 8 is 0, round 1 those with 7, and round 2 those
            // with 6.
            if ((player + tap / players) % TAPS_A_SAVE == 0) {
                crowd.Write(player, SavedPaths(), note);
                // These reads load the server, but their own waits are not noted.
                for (const char* root : {"Users", "UserProfiles"}) {
                    crowd.Ask(player, fmt::format(R"("op":"get","path":"{}/{}")", root,
                                                  accounts[player].uid));
                }
            }
        }
        crowd.RunUntilAnswered();
    }
    // The memory is the whole server process divided by the players, so its fixed part weighs more
    // when they are few.
    state.counters = {{"players", players},
                      {"KB_each", ResidentKilobytes(server->Pid()) / players},
                      {"p50_ms", Percentile(waits, 50)},
                      {"p99_ms", Percentile(waits, 99)}};
}

// Rows a second, with one commit for a save of each player.
double WriteStraight(const World& world, std::span<const Account> accounts,
                     Clock::duration length) {
    std::vector<backend::LeafRow> rows;
    for (const Account& account : accounts) {
        for (const std::string& path : SavedPaths()) {
            rows.push_back({backend::Path("Users/" + account.uid + "/" + path).Code()});
        }
    }
    // Building and sorting the rows is done before the clock starts.
    std::ranges::sort(rows, {}, &backend::LeafRow::code);
    const auto storage = world.OpenStorage();
    const Clock::time_point start = Clock::now();
    int commits = 0;
    for (; Clock::now() < start + length; ++commits) {
        for (backend::LeafRow& row : rows) {
            // Each pass writes a different number from the pass before, so the updates really
            // change the rows.
            row.text = std::to_string(5000 + commits);
        }
        storage->Begin();
        storage->Update(rows);
        storage->Commit({});
    }
    // Divides by the time really taken, as the last pass may run over. 20 commits of 5,000 rows in
    // 1,000 ms make 100,000 rows a second.
    return 1000.0 * commits * rows.size() / Milliseconds(Clock::now() - start);
}

// Rows a second, with each player saving again as soon as they are answered.
double WriteThroughServer(Crowd& crowd, int players, Clock::duration length) {
    const Clock::time_point start = Clock::now();
    int saves = 0;
    // Refers to itself and to the locals here, so every callback has to be done before this method
    // returns; RunUntilAnswered sees to that.
    const std::function<void(int)> save = [&](int player) {
        crowd.Write(player, SavedPaths(), [&, player] {
            ++saves;
            // Once the time is up an answer starts no new save, so the open requests run out and
            // the wait below ends.
            if (Clock::now() < start + length) {
                save(player);
            }
        });
    };
    for (int player = 0; player < players; ++player) {
        save(player);
    }
    crowd.RunUntilAnswered();
    return 1000.0 * saves * SavedPaths().size() / Milliseconds(Clock::now() - start);
}

// The two take turns, so that whatever else the machine does falls on both.
void WritesASecond(benchmark::State& state, Store store) {
    constexpr int PLAYERS = 500;
    constexpr int TURNS = 5;
    World world(store);
    const std::vector<Account> accounts = world.AddPlayers(PLAYERS);
    const auto server = world.Serve();
    Crowd crowd;
    for (const Account& account : accounts) {
        crowd.Join(server->Port(), account);
    }
    // Finishes all the joins first, so that none of their work falls into the first turn.
    crowd.RunUntilAnswered();

    double served = 0;
    double straight = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < TURNS; ++turn) {
            // Each turn adds a fifth of its rate, which makes the sums means over the five turns.
            // The crowd stays connected but idle during the straight writes.
            straight += WriteStraight(world, accounts, 1s) / TURNS;
            served += WriteThroughServer(crowd, PLAYERS, 1s) / TURNS;
        }
    }
    // `share` is the part of the direct rate that is left through the server: 30,000 against
    // 120,000 gives 0.25.
    state.counters = {{"served", served}, {"straight", straight}, {"share", served / straight}};
}

// From the sending of a message until the last member has it.
void ChatOverTwoProcesses(benchmark::State& state, Store store) {
    constexpr int MEMBERS = 50;
    constexpr int MESSAGES = 200;
    constexpr Clock::duration INTERVAL = 40ms;
    World world(store);
    const std::vector<Account> accounts = world.AddPlayers(MEMBERS);
    // Members alternate between two servers on one store, 25 on each, so every message also has to
    // reach members of the server it was not sent to.
    const std::array servers = {world.Serve(), world.Serve()};
    backend::Backend backend(world.BackendOptions());
    Crowd crowd;
    for (int member = 0; member < MEMBERS; ++member) {
        // Makes the player a member before they listen to the club's messages.
        backend.Set("ClubMembers/7/" + accounts[member].uid, 3);
        crowd.Join(servers[member % 2]->Port(), accounts[member]);
        crowd.Listen(member, "childAdded", "ClubChats/7/messages",
                     R"({"orderBy":"timestamp","last":20})");
    }
    crowd.RunUntilAnswered();

    std::vector<double> waits;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::array<int, MESSAGES> hearers{};
        // Set only after the listeners are answered, and before the first message is sent. The
        // timestamp doubles as the message's number and so as the index into `hearers`.
        crowd.onEvent = [&](std::string_view event) {
            const int number = Json::parse(event)["value"]["timestamp"];
            if (++hearers.at(number) == MEMBERS) {
                // Counts from when the message was due: number 5 is due at 200 ms, so if its
                // fiftieth hearer has it at 212 ms, the wait is 12 ms.
                waits.push_back(Milliseconds(Clock::now() - (start + number * INTERVAL)));
            }
        };
        for (int number = 0; number < MESSAGES; ++number) {
            crowd.RunUntil(start + number * INTERVAL);
            const Json write = {
                {"path", fmt::format("ClubChats/7/messages/m{}", number)},
                {"value", {{"userId", accounts[number % MEMBERS].uid}, {"timestamp", number}}}};
            // The members take turns, and each one's batches count up from 1: message 120 comes
            // from member 20 as their third.
            crowd.Ask(number % MEMBERS,
                      fmt::format(R"("op":"write","stream":"s","seq":{},"writes":[{}])",
                                  1 + number / MEMBERS, write.dump()));
        }
        // The answers only confirm the writes, so waiting for them could end before the last
        // members have heard. Messages still incomplete after these two seconds count as missed.
        crowd.RunUntil(Clock::now() + 2s);
    }
    state.counters = {{"missed", MESSAGES - std::ssize(waits)},
                      {"p50_ms", Percentile(waits, 50)},
                      {"p99_ms", Percentile(waits, 99)}};
}

// The arguments are the wanted numbers of players. One iteration is enough, as it already holds
// three rounds of taps.
BENCHMARK_CAPTURE(ConnectedPlayers, sqlite, Store::Sqlite)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Iterations(1);
BENCHMARK_CAPTURE(ConnectedPlayers, postgres, Store::Postgres)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Iterations(1);
BENCHMARK_CAPTURE(WritesASecond, sqlite, Store::Sqlite)->Iterations(1);
BENCHMARK_CAPTURE(WritesASecond, postgres, Store::Postgres)->Iterations(1);
BENCHMARK_CAPTURE(ChatOverTwoProcesses, postgres, Store::Postgres)->Iterations(1);

}  // namespace
}  // namespace bench
