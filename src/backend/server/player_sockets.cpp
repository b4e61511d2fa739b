#include "backend/server/player_sockets.h"

#include "backend/backend.h"
#include "backend/server/allowance.h"
#include "backend/server/line.h"

#include <spdlog/spdlog.h>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <list>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr auto HANDSHAKE_TIMEOUT = 30s;
// A quiet client is pinged halfway through.
constexpr auto IDLE_TIMEOUT = 120s;
// A message over the backend's limit is told so; one over this ends the connection.
constexpr std::size_t MAX_READ_BYTES = 2 * MAX_MESSAGE_BYTES;
constexpr std::size_t MAX_UNSENT_BYTES = 8 * 1024 * 1024;
// What one delivery takes from one client, and from how many clients.
constexpr std::size_t MAX_MESSAGES_A_TURN = 8;
constexpr std::size_t MAX_CLIENTS_A_TURN = 512;

}  // namespace

// Its pending reads, writes and waits are what keep it alive.
class PlayerSockets::Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(PlayerSockets& sockets, Backend& backend, Line line, const std::string& peer)
        : sockets(sockets),
          backend(backend),
          peer(peer),
          stream(std::move(line)),
          pause(stream.get_executor()),
          allowance(sockets.requestsPerSecond),
          session(backend.Connect([this](std::string text) { Queue(std::move(text)); }, peer)) {
        sockets.all.insert(this);
    }

    ~Socket() { sockets.all.erase(this); }

    void Accept(const Request& upgrade) {
        stream.set_option(websocket::stream_base::timeout{HANDSHAKE_TIMEOUT, IDLE_TIMEOUT, true});
        stream.read_message_max(MAX_READ_BYTES);
        stream.auto_fragment(false);
        stream.async_accept(upgrade, [self = shared_from_this()](error_code error) {
            if (!error && self->state == State::Opening) {
                self->state = State::Open;
                self->Listen();
            }
        });
    }

    void Deliver() {
        for (const std::string& message : std::exchange(received, {})) {
            if (state != State::Dropped) {
                session->Receive(message);
            }
        }
    }

    void AfterDelivery() {
        allowance.ChargeWork(session->TakeTimeSpent());
        Listen();
    }

    void Close() {
        if (state != State::Open) {
            Drop();
            return;
        }
        state = State::Closing;
        pause.cancel();
        if (unsent.empty()) {
            Write();
        }
    }

    // The session goes with the last handler, when the backend is no longer calling us.
    void Drop() {
        state = State::Dropped;
        pause.cancel();
        stream.next_layer().Close();
    }

private:
    enum class State { Opening, Open, Closing, Dropped };

    // A client that is not read from is slowed down by its own full buffers, and loses nothing.
    void Listen() {
        if (state != State::Open || isListening || received.size() == MAX_MESSAGES_A_TURN) {
            return;
        }
        isListening = true;
        if (allowance.NextTurn() > Allowance::Clock::now()) {
            pause.expires_at(allowance.NextTurn());
            pause.async_wait([self = shared_from_this()](error_code) {
                self->isListening = false;
                self->Listen();
            });
            return;
        }
        stream.async_read(incoming, [self = shared_from_this()](error_code error, std::size_t) {
            self->isListening = false;
            self->OnRead(error);
        });
    }

    void OnRead(error_code error) {
        if (error == websocket::error::message_too_big) {
            spdlog::warn("Dropped {}, whose message is too large", peer);
        }
        if (state != State::Open) {
            return;
        }
        // A client may leave without waiting for its answers; what it has sent is still delivered.
        if (error) {
            state = State::Closing;
            stream.next_layer().Close();
            return;
        }
        allowance.ChargeRequest();
        allowance.ChargeBytes(incoming.size());
        received.push_back(boost::beast::buffers_to_string(incoming.data()));
        incoming = {};
        if (received.size() == 1) {
            sockets.waiting.push_back(shared_from_this());
        }
        Listen();
    }

    void Queue(std::string message) {
        if (state == State::Dropped) {
            return;
        }
        if (unsentBytes > MAX_UNSENT_BYTES) {
            spdlog::warn("Dropped {}, who does not read", peer);
            Drop();
            return;
        }
        if (!backend.IsAvailable()) {
            Drop();
            return;
        }
        if (state != State::Open) {
            return;
        }
        allowance.ChargeBytes(message.size());
        unsentBytes += message.size();
        unsent.push_back(std::move(message));
        if (unsent.size() == 1) {
            Write();
        }
    }

    void Write() {
        if (!unsent.empty()) {
            stream.async_write(asio::buffer(unsent.front()),
                               [self = shared_from_this()](error_code error, std::size_t) {
                                   self->OnWritten(error);
                               });
        } else if (state == State::Closing && stream.is_open()) {
            stream.async_close(websocket::close_code::going_away,
                               [self = shared_from_this()](error_code) { self->Drop(); });
        }
    }

    void OnWritten(error_code error) {
        if (error) {
            Drop();
            return;
        }
        unsentBytes -= unsent.front().size();
        unsent.pop_front();
        Write();
    }

    PlayerSockets& sockets;
    Backend& backend;
    std::string peer;
    State state = State::Opening;
    websocket::stream<Line, false> stream;

    bool isListening = false;  // a read or a pause is pending
    asio::steady_timer pause;
    Allowance allowance;
    boost::beast::flat_buffer incoming;
    std::vector<std::string> received;

    std::list<std::string> unsent;
    std::size_t unsentBytes = 0;
    std::unique_ptr<Session> session;
};

void PlayerSockets::Accept(Backend& backend, Line line, const Request& upgrade,
                           const std::string& peer) {
    std::make_shared<Socket>(*this, backend, std::move(line), peer)->Accept(upgrade);
}

bool PlayerSockets::HasFullLoad() const {
    return waiting.size() >= MAX_CLIENTS_A_TURN;
}

void PlayerSockets::Deliver(Backend& backend) {
    const std::vector<std::shared_ptr<Socket>> senders = std::exchange(waiting, {});
    backend.Together([&] {
        for (const auto& socket : senders) {
            socket->Deliver();
        }
    });
    for (const auto& socket : senders) {
        socket->AfterDelivery();
    }
}

void PlayerSockets::CloseAll() {
    for (Socket* socket : all) {
        socket->Close();
    }
}

void PlayerSockets::DropAll() {
    for (Socket* socket : all) {
        socket->Drop();
    }
    waiting.clear();
}

}  // namespace backend
