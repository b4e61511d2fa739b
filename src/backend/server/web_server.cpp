// The only file that includes Beast, which is slow to compile.
#include "backend/server/web_server.h"

#include "backend/backend.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

using Request = http::request<http::string_body>;

constexpr auto TICK_INTERVAL = 100ms;
constexpr auto ACCEPT_PAUSE = 100ms;
constexpr auto HTTP_TIMEOUT = 30s;
// A quiet client is pinged halfway through.
constexpr auto IDLE_TIMEOUT = 120s;
constexpr std::size_t MAX_HTTP_BODY_BYTES = 16 * 1024;
// A message over the backend's limit is told so; one over this ends the connection.
constexpr std::size_t MAX_READ_BYTES = 2 * MAX_MESSAGE_BYTES;
constexpr std::size_t MAX_UNSENT_BYTES = 32 * 1024 * 1024;

// A player's WebSocket. Its pending reads and writes are what keep it alive.
class Socket : public std::enable_shared_from_this<Socket> {
public:
    explicit Socket(tcp::socket socket) : stream(std::move(socket)) {}

    void Accept(Backend& backend, const Request& upgrade, const std::string& peer) {
        session = backend.Connect([this](std::string message) { Queue(std::move(message)); }, peer);
        stream.set_option(websocket::stream_base::timeout{HTTP_TIMEOUT, IDLE_TIMEOUT, true});
        stream.read_message_max(MAX_READ_BYTES);
        stream.auto_fragment(false);
        stream.async_accept(upgrade, [self = shared_from_this()](error_code error) {
            if (!error) {
                self->Read();
            }
        });
    }

private:
    void Read() {
        stream.async_read(incoming, [self = shared_from_this()](error_code error, std::size_t) {
            if (error) {
                self->session.reset();
                self->Drop();
                return;
            }
            const auto bytes = self->incoming.cdata();
            self->session->Receive({static_cast<const char*>(bytes.data()), bytes.size()});
            self->incoming = {};
            self->Read();
        });
    }

    void Queue(std::string message) {
        if (unsentBytes > MAX_UNSENT_BYTES) {
            Drop();
            return;
        }
        unsentBytes += message.size();
        unsent.push_back(std::move(message));
        if (unsent.size() == 1) {
            Write();
        }
    }

    void Write() {
        stream.async_write(asio::buffer(unsent.front()),
                           [self = shared_from_this()](error_code error, std::size_t bytes) {
                               if (error) {
                                   self->Drop();
                                   return;
                               }
                               self->unsentBytes -= bytes;
                               self->unsent.pop_front();
                               if (!self->unsent.empty()) {
                                   self->Write();
                               }
                           });
    }

    // Fails the pending read, which ends the session once the backend is no longer calling us.
    void Drop() {
        error_code alreadyClosed;
        stream.next_layer().close(alreadyClosed);
    }

    websocket::stream<tcp::socket, false> stream;
    beast::flat_buffer incoming;
    std::deque<std::string> unsent;
    std::size_t unsentBytes = 0;
    std::unique_ptr<Session> session;
};

// A new connection: it makes one HTTP request, which may turn it into a WebSocket.
class Visitor : public std::enable_shared_from_this<Visitor> {
public:
    Visitor(Backend& backend, tcp::socket socket) : backend(backend), stream(std::move(socket)) {}

    void Read() {
        error_code goneAlready;
        stream.socket().set_option(tcp::no_delay(true), goneAlready);
        peer = stream.socket().remote_endpoint(goneAlready).address().to_string();
        stream.expires_after(HTTP_TIMEOUT);
        parser.body_limit(MAX_HTTP_BODY_BYTES);
        http::async_read(
            stream, incoming, parser,
            [self = shared_from_this()](error_code error, std::size_t) { self->OnRequest(error); });
    }

private:
    void OnRequest(error_code error) {
        const Request& request = parser.get();
        if (error) {
            Respond({400, "text/plain", "Bad request: " + error.message() + "."});
        } else if (websocket::is_upgrade(request)) {
            std::make_shared<Socket>(stream.release_socket())->Accept(backend, request, peer);
        } else {
            Respond(backend.HandleHttp({
                .method = request.method_string(),
                .target = request.target(),
                .authorization = request[http::field::authorization],
                .body = request.body(),
                .peer = peer,
            }));
        }
    }

    void Respond(HttpResponse answer) {
        response.result(answer.status);
        response.set(http::field::content_type, answer.contentType);
        response.set(http::field::cache_control, "no-store");
        response.keep_alive(false);
        response.body() = std::move(answer.body);
        response.prepare_payload();
        http::async_write(stream, response, [self = shared_from_this()](error_code, std::size_t) {
            self->stream.close();
        });
    }

    Backend& backend;
    beast::tcp_stream stream;
    std::string peer;
    beast::flat_buffer incoming;
    http::request_parser<http::string_body> parser;
    http::response<http::string_body> response;
};

}  // namespace

struct WebServer::Network {
    explicit Network(const tcp::endpoint& endpoint) : acceptor(context, endpoint) {}

    void Accept(Backend& backend) {
        acceptor.async_accept([this, &backend](error_code error, tcp::socket socket) {
            if (!error) {
                std::make_shared<Visitor>(backend, std::move(socket))->Read();
                Accept(backend);
                return;
            }
            // Most likely out of descriptors, and trying again at once would spin.
            acceptTimer.expires_after(ACCEPT_PAUSE);
            acceptTimer.async_wait([this, &backend](error_code) { Accept(backend); });
        });
    }

    void Tick(Backend& backend) {
        backend.Tick();
        tickTimer.expires_after(TICK_INTERVAL);
        tickTimer.async_wait([this, &backend](error_code) { Tick(backend); });
    }

    asio::io_context context{1};
    tcp::acceptor acceptor;
    asio::steady_timer acceptTimer{context};
    asio::steady_timer tickTimer{context};
    asio::signal_set stopSignals{context, SIGINT, SIGTERM};
};

WebServer::WebServer(const std::string& address, std::uint16_t port) try
    : network(std::make_unique<Network>(tcp::endpoint(asio::ip::make_address(address), port))) {
} catch (const boost::system::system_error& error) {
    throw Error(ErrorCode::Unavailable, "Cannot listen on " + address + ":" + std::to_string(port) +
                                            ": " + error.code().message() + ".");
}

WebServer::~WebServer() = default;

std::uint16_t WebServer::Port() const {
    return network->acceptor.local_endpoint().port();
}

void WebServer::Serve(Backend& backend) && {
    // The connections go with it, and so end before their backend can.
    const std::unique_ptr<Network> running = std::move(network);
    running->stopSignals.async_wait([&](error_code, int) { running->context.stop(); });
    running->Accept(backend);
    running->Tick(backend);
    running->context.run();
}

}  // namespace backend
