#include "backend/server/web_server.h"

#include "backend/accounts/rate_limit.h"
#include "backend/backend.h"
#include "backend/durations.h"
#include "backend/server/line.h"
#include "backend/server/player_sockets.h"

#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <atomic>
#include <thread>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr auto POLL_INTERVAL = 10ms;
constexpr int POLLS_A_TICK = 20;
constexpr auto ACCEPT_PAUSE = 100ms;
constexpr auto HTTP_TIMEOUT = 30s;
constexpr auto GOODBYE_TIMEOUT = 1s;
// How long a backend with nothing else to do waits for the disk at a time, before it looks again.
constexpr auto DISK_WAIT_SLICE = 500us;
constexpr std::size_t MAX_HTTP_BODY_BYTES = 16 * 1024;
constexpr int HTTP_REQUESTS_A_MINUTE = 120;  // for each address

// What every new connection is served by.
struct Site {
    Site(Backend& backend, asio::io_context& backendContext, int requestsPerSecond)
        : backend(backend),
          backendContext(backendContext),
          players(backend, backendContext, requestsPerSecond) {}

    // On the backend's thread
    Backend& backend;
    asio::io_context& backendContext;
    RateLimit requestsByPeer{HTTP_REQUESTS_A_MINUTE, MINUTE_MS};

    // On any thread
    PlayerSockets players;
    std::atomic<bool> isAvailable = true;  // as the backend was after its last turn
    std::atomic<bool> refusesWrites = false;
};

// A new connection: it makes one HTTP request, which may turn it into a WebSocket.
class Visitor : public std::enable_shared_from_this<Visitor> {
public:
    Visitor(Site& site, Line line, std::string peer)
        : site(site), executor(line.get_executor()), line(std::move(line)), peer(std::move(peer)) {}

    const asio::any_io_executor& Executor() const { return executor; }

    void Start() {
        deadline.expires_after(HTTP_TIMEOUT);
        deadline.async_wait([visitor = weak_from_this()](error_code) {
            if (const auto self = visitor.lock()) {
                self->line.Close();
            }
        });
        line.Handshake([self = shared_from_this()](error_code error) {
            if (!error) {
                self->Read();
            }
        });
    }

private:
    void Read() {
        parser.body_limit(MAX_HTTP_BODY_BYTES);
        http::async_read(
            line, incoming, parser,
            [self = shared_from_this()](error_code error, std::size_t) { self->OnRequest(error); });
    }

    void OnRequest(error_code error) {
        if (error) {
            Respond({400, "text/plain", "Bad request: " + error.message() + "."});
        } else if (!site.isAvailable) {
            Respond({503, "text/plain", "The database cannot be reached."});
        } else if (boost::beast::websocket::is_upgrade(parser.get())) {
            site.players.Accept(std::move(line), parser.get(), peer);
        } else if (parser.get().target() == "/health" && site.refusesWrites) {
            Respond({503, "text/plain", "The database refuses writes."});
        } else if (parser.get().target() == "/health") {
            Respond({.body = fmt::format(R"({{"connections":{}}})", site.players.Count())});
        } else {
            asio::post(site.backendContext, [self = shared_from_this()] { self->Answer(); });
        }
    }

    // On the backend's thread.
    void Answer() {
        HttpResponse answer = Answer(parser.get());
        asio::post(executor, [self = shared_from_this(), answer = std::move(answer)]() mutable {
            self->Respond(std::move(answer));
        });
    }

    HttpResponse Answer(const PlayerSockets::Request& request) {
        if (!site.backend.IsAvailable()) {
            return {503, "text/plain", "The database cannot be reached."};
        }
        try {
            site.requestsByPeer.Attempt(peer, site.backend.Now());
        } catch (const Error& error) {
            return {429, "text/plain", error.what()};
        }
        return site.backend.HandleHttp({
            .method = request.method_string(),
            .target = request.target(),
            .authorization = request[http::field::authorization],
            .body = request.body(),
            .peer = peer,
        });
    }

    void Respond(HttpResponse answer) {
        response.result(answer.status);
        response.set(http::field::content_type, answer.contentType);
        response.set(http::field::cache_control, "no-store");
        response.keep_alive(false);
        response.body() = std::move(answer.body);
        response.prepare_payload();
        http::async_write(line, response, [self = shared_from_this()](error_code, std::size_t) {
            self->line.Close();
        });
    }

    Site& site;
    const asio::any_io_executor executor;
    Line line;
    std::string peer;
    asio::steady_timer deadline{executor};
    boost::beast::flat_buffer incoming;
    http::request_parser<http::string_body> parser;
    http::response<http::string_body> response;
};

std::unique_ptr<asio::ssl::context> LoadTls(const WebServer::Settings& settings) try {
    if (settings.certificate.empty()) {
        return nullptr;
    }
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    tls->use_certificate_chain_file(settings.certificate);
    tls->use_private_key_file(settings.key, asio::ssl::context::pem);
    return tls;
} catch (const boost::system::system_error& error) {
    throw Error(ErrorCode::Unavailable,
                fmt::format("Cannot use the certificate {} with the key {}: {}.",
                            settings.certificate.string(), settings.key.string(), error.what()));
}

std::vector<std::unique_ptr<asio::io_context>> NetworkContexts(int threads) {
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    for (int thread = 0; thread < std::max(1, threads); ++thread) {
        contexts.push_back(std::make_unique<asio::io_context>(1));
    }
    return contexts;
}

// Each player takes a descriptor, and a process starts with far fewer than it may have.
void UseAllDescriptors() {
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

struct WebServer::Network {
    explicit Network(const Settings& settings)
        : settings(settings),
          tls(LoadTls(settings)),
          lineContexts(NetworkContexts(settings.threads)),
          acceptor(*lineContexts.front(),
                   {asio::ip::make_address(settings.address), settings.port}) {}

    // On the first network thread, so that a new line is taken and plain HTTP answered while the
    // backend's thread waits for the database. Each line goes to the next network thread in turn.
    void Accept() {
        asio::io_context& lineContext = *lineContexts[accepted++ % lineContexts.size()];
        acceptor.async_accept(lineContext, [this](error_code error, tcp::socket socket) {
            if (!acceptor.is_open()) {
                return;
            }
            if (error) {
                // Most likely out of descriptors, and trying again at once would spin.
                acceptTimer.expires_after(ACCEPT_PAUSE);
                acceptTimer.async_wait([this](error_code) { Accept(); });
                return;
            }
            error_code goneAlready;
            socket.set_option(tcp::no_delay(true), goneAlready);
            const std::string peer = socket.remote_endpoint(goneAlready).address().to_string();
            const auto visitor =
                std::make_shared<Visitor>(*site, Line(std::move(socket), tls.get()), peer);
            asio::post(visitor->Executor(), [visitor] { visitor->Start(); });
            Accept();
        });
    }

    void StartThreads() {
        for (const auto& lineContext : lineContexts) {
            lineWork.push_back(asio::make_work_guard(*lineContext));
            threads.emplace_back([&context = *lineContext] { context.run(); });
        }
    }

    void StopThreads() {
        for (const auto& lineContext : lineContexts) {
            lineContext->stop();
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        threads.clear();
    }

    void Poll(int pollsSinceTick) {
        Backend& backend = site->backend;
        if (backend.IsAvailable()) {
            pollsSinceTick == 0 ? backend.Tick() : backend.PassOnForeignChanges();
        } else if (pollsSinceTick == 0) {
            Recover();
        }
        site->isAvailable = backend.IsAvailable();
        site->refusesWrites = backend.RefusesWrites();
        pollTimer.expires_after(POLL_INTERVAL);
        pollTimer.async_wait(
            [this, pollsSinceTick](error_code) { Poll((pollsSinceTick + 1) % POLLS_A_TICK); });
    }

    // The players come back by themselves, listen anew and send what was not answered again.
    void Recover() {
        const bool isLost = !site->backend.FailedCommit();
        if (!isLost) {
            spdlog::error("A commit failed; letting {} players go", site->players.Count());
        } else if (lastOutageReason.empty()) {
            spdlog::error("Lost the database; letting {} players go", site->players.Count());
        }
        site->players.DropAll();
        try {
            site->backend.Reconnect();
            if (isLost) {
                spdlog::info("The database is back");
            }
            lastOutageReason.clear();
        } catch (const std::exception& error) {
            if (std::exchange(lastOutageReason, error.what()) != error.what()) {
                spdlog::error("{}", error.what());
            }
        }
    }

    // One thing that the backend was asked, or a tick, or a wait for the disk; then what the
    // backend has said and may go is sent.
    void Turn() {
        Backend& backend = site->backend;
        if (!backend.SendWhatIsOnDisk()) {
            backendContext.run_one();
        } else if (backendContext.poll_one() == 0) {
            backend.SendWhatIsOnDisk(DISK_WAIT_SLICE);
        }
        site->players.SendMail();
    }

    void SayGoodbye() {
        spdlog::info("Stopping, with {} players", site->players.Count());
        const auto deadline = std::chrono::steady_clock::now() + GOODBYE_TIMEOUT;
        // A closing connection leaves once what it sent has been handed back, and that is handed
        // back with the mail of its turn: so the mail goes only once nothing waits for the disk.
        const auto handBack = [&] {
            while (site->backend.SendWhatIsOnDisk(DISK_WAIT_SLICE) &&
                   std::chrono::steady_clock::now() < deadline) {
            }
            site->players.SendMail();
        };
        asio::post(acceptor.get_executor(), [this] { acceptor.close(); });
        handBack();
        site->players.CloseAll();
        while (site->players.Count() > 0 && std::chrono::steady_clock::now() < deadline) {
            backendContext.run_one_until(deadline);
            handBack();
        }
        site->players.DropAll();
        StopThreads();
        site->players.EndSessions();
    }

    Settings settings;
    std::unique_ptr<asio::ssl::context> tls;
    // The connections refer to it, and end with their contexts.
    std::unique_ptr<Site> site;
    // For each network thread. The lines that a context holds end with it.
    std::vector<std::unique_ptr<asio::io_context>> lineContexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> lineWork;
    // On the first network thread.
    tcp::acceptor acceptor;
    asio::steady_timer acceptTimer{*lineContexts.front()};
    // Run by the thread that calls `Serve`, which alone calls the backend. What it holds for the
    // lines ends before they do.
    asio::io_context backendContext{1};
    asio::steady_timer pollTimer{backendContext};
    asio::signal_set stopSignals{backendContext, SIGINT, SIGTERM};
    std::size_t accepted = 0;
    std::string lastOutageReason;
    std::vector<std::thread> threads;
};

WebServer::WebServer(const Settings& settings) try : network(std::make_unique<Network>(settings)) {
    UseAllDescriptors();
    if (!network->tls && !network->acceptor.local_endpoint().address().is_loopback()) {
        spdlog::warn("Without --certificate, games on other machines will refuse to connect");
    }
} catch (const boost::system::system_error& error) {
    throw Error(ErrorCode::Unavailable, fmt::format("Cannot listen on {}:{}: {}.", settings.address,
                                                    settings.port, error.code().message()));
}

WebServer::~WebServer() = default;

int WebServer::DefaultThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 4);
}

std::uint16_t WebServer::Port() const {
    return network->acceptor.local_endpoint().port();
}

void WebServer::Serve(Backend& backend) && {
    // The connections go with it, and so end before their backend can.
    const std::unique_ptr<Network> running = std::move(network);
    running->site = std::make_unique<Site>(backend, running->backendContext,
                                           running->settings.requestsPerSecond);
    bool isToldToStop = false;
    running->stopSignals.async_wait([&](error_code, int) { isToldToStop = true; });
    asio::post(running->acceptor.get_executor(), [&running = *running] { running.Accept(); });
    running->StartThreads();
    running->Poll(0);
    while (!isToldToStop) {
        running->Turn();
    }
    running->SayGoodbye();
}

}  // namespace backend
