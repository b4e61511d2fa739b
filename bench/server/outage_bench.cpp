// What a player's batches come to while the store fails for a while and then comes back: the real
// server on loopback, one player who keeps writing as docs/backend.md tells a client to, and a
// fault brought on in the middle of it and lifted again. At the end the store is read back, and
// each batch must have been applied once and after the one before it.
#include "backend/support/failing_store.h"
#include "server/world.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <csignal>
#include <deque>
#include <iostream>
#include <thread>

namespace bench {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

// What can be changed from the command line.
struct Settings {
    int batches = 1000;
    Clock::duration interval = 30ms;
    // The fault comes once a quarter of the batches have been made, and stays this long.
    Clock::duration faultFor = 15s;
    // How long the client waits before it greets again after a session was let go: the first
    // time, and at most, doubling in between for as long as nothing is applied.
    Clock::duration firstWait = 5s;
    Clock::duration longestWait = 60s;
    // How long the run may go on after the last batch was due, for the client to get every batch
    // answered.
    Clock::duration patience = 4min;
};

Settings settings;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// A JSON node as the store gives it back: an object, or an array when its keys are indices.
const Json* ChildAt(const Json& node, int index) {
    if (node.is_array()) {
        return index < std::ssize(node) && !node[index].is_null() ? &node[index] : nullptr;
    }
    if (node.is_object()) {
        const auto child = node.find(std::to_string(index));
        return child != node.end() ? &*child : nullptr;
    }
    return nullptr;
}

// One player's game as it keeps its writes, from the protocol alone. It takes the stream of its
// first `hello` and keeps it, numbers its batches from 1, and keeps each until it is answered with
// a result or refused for good. A batch answered `unavailable`, or a lost line, lets the session
// go; a while later a new connection greets again, refreshes, and sends every unanswered batch
// again, unchanged and in order. New batches are sent at once on a live session, behind those.
class Player {
public:
    Player(asio::io_context& context, int port) : context(context), port(port), retry(context) {}

    void SignIn() {
        Open([this](const Json& grant) {
            refreshToken = grant.at("refreshToken");
            uid = grant.at("uid");
        });
        RunUntil([this] { return !uid.empty(); }, Clock::now() + 60s);
        if (uid.empty()) {
            throw std::runtime_error("The player could not sign in.");
        }
    }

    // Batch `number` adds 1 to its own count of applications, stands for itself in its place,
    // and marks the place of the one before it, so that the store shows which came first: the
    // later of the two replaces the earlier's place, and with it the mark.
    void MakeBatch(int number) {
        const std::string own = "Users/" + uid + "/outage";
        Json writes = {
            {{"path", fmt::format("{}/applied/{}", own, number)}, {"add", 1}},
            {{"path", fmt::format("{}/place/{}", own, number)}, {"value", {{"batch", number}}}},
            {{"path", own + "/count"}, {"add", 1}},
            {{"path", own + "/last"}, {"value", number}}};
        if (number > 1) {
            writes.push_back(
                {{"path", fmt::format("{}/place/{}/next", own, number - 1)}, {"add", 1}});
        }
        const Json batch = {{"id", number},
                            {"op", "write"},
                            {"stream", stream},
                            {"seq", number},
                            {"writes", writes}};
        made = number;
        waiting.push_back({number, batch.dump(), Clock::now()});
        if (session) {
            session->Send(waiting.back().text, {Asked::Batch, number});
        }
    }

    bool IsSettled() const { return waiting.empty(); }
    int Made() const { return made; }
    int Waiting() const { return static_cast<int>(waiting.size()); }

    // The value at the path, read on a live session, or null if none could be had in time.
    Json Read(const std::string& path) {
        std::optional<Json> value;
        const auto deadline = Clock::now() + 60s;
        while (!value && Clock::now() < deadline) {
            RunUntil([this] { return session && session->isSignedIn; }, deadline);
            if (session) {
                const std::shared_ptr<Session> asking = session;
                asking->reads.push_back([&value](const Json& answer) {
                    if (answer.contains("result")) {
                        value = answer["result"]["value"];
                    }
                });
                asking->Send(Json({{"id", ++lastId}, {"op", "get"}, {"path", path}}).dump(),
                             {Asked::Read, 0});
                RunUntil([&] { return value || session != asking; }, deadline);
            }
        }
        return value.value_or(Json());
    }

    template <typename Condition>
    void RunUntil(Condition condition, Clock::time_point deadline) {
        while (!condition() && Clock::now() < deadline) {
            context.run_one_until(deadline);
        }
    }

    std::string uid;
    int unavailable = 0;
    int refusedForGood = 0;
    int sessions = 0;
    Clock::duration longestWait{};

private:
    struct Batch {
        int seq;
        std::string text;
        Clock::time_point firstSent;
    };

    enum class Asked { Hello, SignIn, Batch, Read };

    struct Request {
        Asked what;
        int seq;
    };

    struct Session : std::enable_shared_from_this<Session> {
        explicit Session(asio::io_context& context) : line(context) {}

        void Send(std::string text, Request request) {
            asked.push_back(request);
            outbox.push_back(std::move(text));
            if (outbox.size() == 1 && isOpen) {
                SendNext();
            }
        }

        void SendNext() {
            line.async_write(asio::buffer(outbox.front()),
                             [self = shared_from_this()](error_code error, std::size_t) {
                                 if (error) {
                                     self->onLost();
                                     return;
                                 }
                                 self->outbox.pop_front();
                                 if (!self->outbox.empty()) {
                                     self->SendNext();
                                 }
                             });
        }

        boost::beast::websocket::stream<tcp::socket, false> line;
        boost::beast::flat_buffer incoming;
        std::deque<std::string> outbox;
        std::deque<Request> asked;
        std::deque<std::function<void(const Json&)>> reads;
        std::function<void()> onLost;
        bool isOpen = false;
        bool isSignedIn = false;
    };

    // A new connection: `hello`, then `refresh` (or, the first time, `signInGuest`), then every
    // batch that waits, all without waiting for an answer.
    void Open(std::function<void(const Json&)> onFirstGrant = {}) {
        if (letGo) {
            error_code ignored;
            std::exchange(letGo, nullptr)->line.next_layer().close(ignored);
        }
        ++sessions;
        session = std::make_shared<Session>(context);
        const std::weak_ptr<Session> weak = session;
        session->onLost = [this, weak] {
            if (weak.lock() == session) {
                LetGo();
            }
        };
        session->Send(Json({{"id", ++lastId}, {"op", "hello"}}).dump(), {Asked::Hello, 0});
        session->Send(
            refreshToken.empty()
                ? Json({{"id", ++lastId}, {"op", "signInGuest"}}).dump()
                : Json({{"id", ++lastId}, {"op", "refresh"}, {"refreshToken", refreshToken}})
                      .dump(),
            {Asked::SignIn, 0});
        if (onFirstGrant) {
            this->onFirstGrant = std::move(onFirstGrant);
        }
        for (const Batch& batch : waiting) {
            session->Send(batch.text, {Asked::Batch, batch.seq});
        }
        session->line.next_layer().async_connect(
            {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)},
            [this, self = session](error_code error) {
                if (error) {
                    return self->onLost();
                }
                self->line.next_layer().set_option(tcp::no_delay(true), error);
                ShakeHands(self);
            });
    }

    void ShakeHands(const std::shared_ptr<Session>& self) {
        self->line.async_handshake("localhost", "/", [this, self](error_code error) {
            if (error) {
                return self->onLost();
            }
            self->isOpen = true;
            self->SendNext();
            Read(self);
        });
    }

    void Read(const std::shared_ptr<Session>& self) {
        self->line.async_read(self->incoming, [this, self](error_code error, std::size_t) {
            if (error) {
                return self->onLost();
            }
            const Json message =
                Json::parse(boost::beast::buffers_to_string(self->incoming.data()));
            self->incoming.clear();
            // Events have no id; this player listens to nothing.
            if (!message.contains("id")) {
                return Read(self);
            }
            if (self->asked.empty()) {
                throw std::runtime_error("An answer to nothing: " + message.dump());
            }
            const Request request = self->asked.front();
            self->asked.pop_front();
            Read(self);
            Answered(*self, request, message);
        });
    }

    void Answered(Session& answered, Request request, const Json& message) {
        const bool isUnavailable =
            message.contains("error") && message["error"]["code"] == "unavailable";
        // What still comes for a session that was let go is only counted.
        if (&answered != session.get()) {
            unavailable += request.what == Asked::Batch && isUnavailable;
            return;
        }
        switch (request.what) {
            case Asked::Hello:
                if (message.contains("result") && stream.empty()) {
                    stream = message["result"]["stream"];
                }
                break;
            case Asked::SignIn:
                if (message.contains("result")) {
                    answered.isSignedIn = true;
                    if (onFirstGrant) {
                        std::exchange(onFirstGrant, {})(message["result"]);
                    }
                } else if (!isUnavailable) {
                    throw std::runtime_error("The player was turned away: " + message.dump());
                }
                break;
            case Asked::Batch:
                if (isUnavailable) {
                    ++unavailable;
                    break;
                }
                if (waiting.empty() || waiting.front().seq != request.seq) {
                    throw std::runtime_error("A batch was answered out of turn: " + message.dump());
                }
                if (!message.contains("result") || !message["result"]["refused"].empty()) {
                    ++refusedForGood;
                    std::cerr << "Refused for good: " << message.dump() << '\n';
                }
                longestWait = std::max(longestWait, Clock::now() - waiting.front().firstSent);
                waiting.pop_front();
                wait = settings.firstWait;
                break;
            case Asked::Read:
                std::exchange(answered.reads.front(), {})(message);
                answered.reads.pop_front();
                break;
        }
        if (isUnavailable) {
            LetGo();
        }
    }

    // As after a lost line: nothing more is sent on the session, and the next one opens a while
    // later. Until then the answers that still come for it are read.
    void LetGo() {
        letGo = std::move(session);
        const std::size_t inFlight = letGo->isOpen && !letGo->outbox.empty() ? 1 : 0;
        const std::size_t unsent = letGo->outbox.size() - inFlight;
        letGo->outbox.resize(inFlight);
        letGo->asked.resize(letGo->asked.size() - unsent);
        retry.expires_after(wait);
        wait = std::min(2 * wait, settings.longestWait);
        retry.async_wait([this](error_code error) {
            if (!error) {
                Open();
            }
        });
    }

    asio::io_context& context;
    int port;
    asio::steady_timer retry;
    Clock::duration wait = settings.firstWait;
    std::shared_ptr<Session> session;
    std::shared_ptr<Session> letGo;
    std::function<void(const Json&)> onFirstGrant;
    std::string refreshToken;
    std::string stream;
    std::deque<Batch> waiting;
    int made = 0;
    int lastId = 1'000'000;
};

// How a fault is brought on and lifted, once the server serves.
class Fault {
public:
    virtual ~Fault() = default;
    virtual void BringOn() = 0;
    virtual void Lift() = 0;
};

// The server may write no byte to any file: a disk with no room left. It ignores the signal that
// a write past the limit sends, as it inherits that from this program.
class NoRoom : public Fault {
public:
    explicit NoRoom(int pid) : pid(pid) { prlimit(pid, RLIMIT_FSIZE, nullptr, &roomy); }

    void BringOn() override {
        const rlimit none{0, roomy.rlim_max};
        prlimit(pid, RLIMIT_FSIZE, &none, nullptr);
    }
    void Lift() override { prlimit(pid, RLIMIT_FSIZE, &roomy, nullptr); }

private:
    int pid;
    rlimit roomy{};
};

// Another program keeps the lock by which writers of the SQLite file take turns.
class HeldLock : public Fault {
public:
    explicit HeldLock(const std::filesystem::path& folder)
        : file(open((folder / "backend.sqlite-writer").c_str(), O_RDWR | O_CLOEXEC)) {
        if (file < 0) {
            throw std::runtime_error("There is no writers' lock beside the database.");
        }
    }
    ~HeldLock() override { close(file); }

    void BringOn() override { flock(file, LOCK_EX); }
    void Lift() override { flock(file, LOCK_UN); }

private:
    int file;
};

// PostgreSQL stops as a crash would stop it, and starts again on the same port.
class StoppedDatabase : public Fault {
public:
    explicit StoppedDatabase(PostgresCluster& cluster) : cluster(cluster) {}

    void BringOn() override { cluster.Crash(); }
    void Lift() override { cluster.Start(); }

private:
    PostgresCluster& cluster;
};

// Every commit raises, with the sessions left open.
class RaisingCommits : public Fault {
public:
    explicit RaisingCommits(const std::string& url) : commits(url) {}

    void BringOn() override { commits.Start(); }
    void Lift() override { commits.Stop(); }

private:
    backend::test::FailingCommits commits;
};

enum class Kind { FullDisk, HeldLock, StoppedDatabase, FailingCommits };

struct Row {
    std::string fault;
    int batches = 0;
    int unavailable = 0;
    int lost = 0;
    int twice = 0;
    int outOfOrder = 0;
    int sessions = 0;
    int unanswered = 0;
    int refusedForGood = 0;
    double longestWait = 0;
};

std::vector<Row> rows;

std::unique_ptr<Fault> MakeFault(Kind kind, const World& world,
                                 const backend::test::ServerProcess& server) {
    switch (kind) {
        case Kind::FullDisk:
            return std::make_unique<NoRoom>(server.Pid());
        case Kind::HeldLock:
            return std::make_unique<HeldLock>(world.DataFolder());
        case Kind::StoppedDatabase:
            return std::make_unique<StoppedDatabase>(*world.Cluster());
        case Kind::FailingCommits:
            return std::make_unique<RaisingCommits>(world.Cluster()->Url());
    }
    return nullptr;
}

// From what the store holds: each batch applied once, and after the one before it.
void Count(const Json& stored, Row& row) {
    const Json& applied = stored.contains("applied") ? stored["applied"] : Json();
    const Json& places = stored.contains("place") ? stored["place"] : Json();
    const auto times = [&](int number) {
        const Json* count = ChildAt(applied, number);
        return count ? count->get<int>() : 0;
    };
    for (int number = 1; number <= row.batches; ++number) {
        row.lost += times(number) == 0;
        row.twice += times(number) > 1;
        if (number > 1 && times(number - 1) > 0 && times(number) > 0) {
            const Json* before = ChildAt(places, number - 1);
            row.outOfOrder += !before || !before->contains("next");
        }
    }
}

// Brings the fault on a quarter of the way in and lifts it after its time, on a thread of its own,
// until it is stopped: PostgreSQL, once started again from it, ends with it.
std::jthread Schedule(Fault& fault, Clock::time_point start) {
    return std::jthread([&fault, start](const std::stop_token& stop) {
        const auto sleepUntil = [&](Clock::time_point time) {
            while (!stop.stop_requested() && Clock::now() < time) {
                std::this_thread::sleep_for(10ms);
            }
        };
        const Clock::time_point onset = start + settings.batches / 4 * settings.interval;
        sleepUntil(onset);
        fault.BringOn();
        sleepUntil(onset + settings.faultFor);
        fault.Lift();
        sleepUntil(Clock::time_point::max());
    });
}

// The player makes a batch every interval, and goes on until each has been answered, or until its
// patience after the last one runs out.
void Play(asio::io_context& context, Player& player, Clock::time_point start) {
    const auto due = [&](int number) { return start + (number - 1) * settings.interval; };
    const Clock::time_point deadline = due(settings.batches) + settings.patience;
    int made = 0;
    while (Clock::now() < deadline && (made < settings.batches || !player.IsSettled())) {
        while (made < settings.batches && due(made + 1) <= Clock::now()) {
            player.MakeBatch(++made);
        }
        context.run_one_until(made < settings.batches ? std::min(due(made + 1), deadline)
                                                      : deadline);
    }
}

// One player through one fault, on a server of its own, and what the store holds afterwards.
Row Measure(const char* name, const World& world, Kind kind) {
    const auto server = world.Serve();
    const std::unique_ptr<Fault> fault = MakeFault(kind, world, *server);
    asio::io_context context;
    const auto work = asio::make_work_guard(context);
    Player player(context, server->Port());
    player.SignIn();

    const Clock::time_point start = Clock::now();
    const std::jthread faulty = Schedule(*fault, start);
    Play(context, player, start);

    Row row{.fault = name,
            .batches = player.Made(),
            .unavailable = player.unavailable,
            .sessions = player.sessions,
            .unanswered = player.Waiting(),
            .refusedForGood = player.refusedForGood,
            .longestWait = Seconds(player.longestWait)};
    const Json stored = player.Read("Users/" + player.uid + "/outage");
    if (stored.is_null()) {
        throw std::runtime_error("The store could not be read back.");
    }
    Count(stored, row);
    return row;
}

void Outage(benchmark::State& state, const char* name, Store store, Kind kind) {
    for (auto _ : state) {
        std::optional<World> world;
        try {
            world.emplace(store);
        } catch (const std::exception& error) {
            state.SkipWithError(fmt::format("No PostgreSQL here: {}", error.what()).c_str());
            return;
        }
        try {
            const Row row = Measure(name, *world, kind);
            state.counters = {{"batches", row.batches},
                              {"unavailable", row.unavailable},
                              {"lost", row.lost},
                              {"twice", row.twice},
                              {"out_of_order", row.outOfOrder},
                              {"sessions", row.sessions},
                              {"unanswered", row.unanswered},
                              {"longest_wait_s", row.longestWait}};
            if (row.refusedForGood > 0) {
                state.SkipWithError(
                    fmt::format("{} batches were refused for good", row.refusedForGood).c_str());
            }
            rows.push_back(row);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

BENCHMARK_CAPTURE(Outage, sqlite_full_disk, "SQLite, a full disk", Store::Sqlite, Kind::FullDisk)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Outage, sqlite_held_lock, "SQLite, the writers' lock held by another program",
                  Store::Sqlite, Kind::HeldLock)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Outage, postgres_stopped, "PostgreSQL stopped, then started again",
                  Store::Postgres, Kind::StoppedDatabase)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Outage, postgres_failing_commits, "PostgreSQL, every commit failing",
                  Store::Postgres, Kind::FailingCommits)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Options of its own, beside the benchmark's: --batches=N, and in seconds --fault-for=S,
// --first-wait=S and --longest-wait=S.
void ReadSettings(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const std::size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        const double value = equals == std::string_view::npos
                                 ? -1
                                 : std::atof(std::string(option.substr(equals + 1)).c_str());
        const auto seconds =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
        if (value <= 0) {
            throw std::invalid_argument(fmt::format("Not an option of outage-bench: {}", option));
        }
        if (name == "--batches") {
            settings.batches = static_cast<int>(value);
        } else if (name == "--fault-for") {
            settings.faultFor = seconds;
        } else if (name == "--first-wait") {
            settings.firstWait = seconds;
        } else if (name == "--longest-wait") {
            settings.longestWait = seconds;
        } else {
            throw std::invalid_argument(fmt::format("Not an option of outage-bench: {}", option));
        }
    }
    settings.longestWait = std::max(settings.longestWait, settings.firstWait);
}

// The rows, as docs/backend.md holds them.
void PrintTable() {
    std::cout << fmt::format(
        "\nThe client connects again after {:g} s at first and {:g} s at most.\n\n"
        "| fault, {:g} s | batches | answered `unavailable` | lost | applied twice | out of order "
        "| sessions | longest wait |\n|---|---|---|---|---|---|---|---|\n",
        Seconds(settings.firstWait), Seconds(settings.longestWait), Seconds(settings.faultFor));
    for (const Row& row : rows) {
        std::cout << fmt::format(
            "| {} | {} | {} | {} | {} | {} | {} | {:.1f} s |{}\n", row.fault, row.batches,
            row.unavailable, row.lost, row.twice, row.outOfOrder, row.sessions, row.longestWait,
            row.unanswered > 0 ? fmt::format(" {} still unanswered", row.unanswered) : "");
    }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        bench::ReadSettings(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    // The server that a fault fills the disk of inherits this, and so is not killed by it.
    std::signal(SIGXFSZ, SIG_IGN);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::PrintTable();
}
