#include "backend/server/player_sockets.h"

#include "backend/backend.h"
#include "backend/server/allowance.h"
#include "backend/server/line.h"

#include <spdlog/spdlog.h>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <list>
#include <optional>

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
// How many of one client's messages may wait for the backend; beyond that it is not read from.
constexpr int MAX_MESSAGES_IN_FLIGHT = 8;
// What the backend takes in one turn, and so commits together at most.
constexpr std::size_t MAX_MESSAGES_A_TURN = 4096;
// A commit costs much the same for one write as for a hundred, so a turn that would be small waits
// for more to arrive, until at most this long after the last one began. What arrives during a long
// turn has gathered for long enough.
constexpr auto GATHERING_TIME = 2ms;
constexpr std::size_t ENOUGH_FOR_A_TURN = 256;

}  // namespace

// A message for the backend, or without one, word that the client has gone.
struct PlayerSockets::Arrival {
    std::shared_ptr<Socket> socket;
    std::optional<Message> message;
};

// Its pending reads, writes and waits are what keep it alive, and its session while it has one.
// The network half runs on the thread of the line, the backend half on the backend's thread; they
// meet only in what they post to each other.
class PlayerSockets::Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(PlayerSockets& sockets, Line line, const std::string& peer)
        : sockets(sockets),
          peer(peer),
          executor(line.get_executor()),
          stream(std::move(line)),
          pause(executor),
          allowance(sockets.requestsPerSecond) {
        ++sockets.count;
    }

    ~Socket() {
        const std::lock_guard lock(sockets.allMutex);
        sockets.all.erase(this);
        --sockets.count;
    }

    // The network's half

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

    void Close() {
        if (state != State::Open) {
            Drop();
            return;
        }
        state = State::Closing;
        pause.cancel();
        FinishClosing();
    }

    void Drop() {
        state = State::Dropped;
        pause.cancel();
        stream.next_layer().Close();
        if (!hasLeft) {
            hasLeft = true;
            sockets.Arrive({shared_from_this(), std::nullopt});
        }
    }

    // The backend's half

    void Receive(Backend& backend, Message message) {
        if (isCutOff) {
            return;
        }
        if (!session) {
            session = backend.Connect([this](std::string text) { Mail(std::move(text)); }, peer);
            session->KeepAnswered(&answered);
            sockets.seated.emplace(this, shared_from_this());
        }
        ++delivered;
        NoteMail();
        session->Receive(std::move(message));
    }

    // Hands the answers and pushes to the network's half. While the database cannot be reached,
    // whether the last commit was made is unknown, so nothing more is passed on.
    void PostMail(bool isAvailable) {
        hasMail = false;
        const auto spent = session ? session->TakeTimeSpent() : std::chrono::nanoseconds();
        asio::post(executor, [self = shared_from_this(), mail = std::exchange(outbox, {}),
                              delivered = std::exchange(delivered, 0), spent, isAvailable,
                              answered = std::exchange(answered, {})]() mutable {
            isAvailable ? self->TakeMail(std::move(mail), delivered, spent) : self->Drop();
            answered.clear();
        });
    }

    void CutOff() { isCutOff = true; }

    // What the session sends, be it an answer or a push.
    void Mail(std::string text) {
        outbox.push_back(std::move(text));
        NoteMail();
    }

    void NoteMail() {
        if (!hasMail) {
            hasMail = true;
            sockets.withMail.push_back(shared_from_this());
        }
    }

    // On any thread.
    template <typename Action>
    void Post(Action action) {
        asio::post(executor, [self = shared_from_this(), action] { action(*self); });
    }

    void EndSession() {
        session = nullptr;
        sockets.seated.erase(this);
    }

private:
    enum class State { Opening, Open, Closing, SayingGoodbye, Dropped };

    // A client that is not read from is slowed down by its own full buffers, and loses nothing.
    void Listen() {
        if (state != State::Open || isListening || inFlight >= MAX_MESSAGES_IN_FLIGHT) {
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
            Drop();
            return;
        }
        allowance.ChargeRequest();
        allowance.ChargeBytes(incoming.size());
        const auto start = Allowance::Clock::now();
        Message message(
            std::string_view(static_cast<const char*>(incoming.data().data()), incoming.size()));
        allowance.ChargeWork(Allowance::Clock::now() - start);
        incoming = {};
        ++inFlight;
        sockets.Arrive({shared_from_this(), std::move(message)});
        Listen();
    }

    void TakeMail(std::vector<std::string> mail, int answered, std::chrono::nanoseconds spent) {
        inFlight -= answered;
        allowance.ChargeWork(spent);
        for (std::string& message : mail) {
            Queue(std::move(message));
        }
        Listen();
        FinishClosing();
    }

    void Queue(std::string message) {
        if (state != State::Open && state != State::Closing) {
            return;
        }
        if (unsentBytes > MAX_UNSENT_BYTES) {
            spdlog::warn("Dropped {}, who does not read", peer);
            Drop();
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
        if (unsent.empty()) {
            FinishClosing();
            return;
        }
        stream.async_write(
            asio::buffer(unsent.front()),
            [self = shared_from_this()](error_code error, std::size_t) { self->OnWritten(error); });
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

    // Says goodbye once every message received has been answered, and the answers sent.
    void FinishClosing() {
        if (state != State::Closing || inFlight > 0 || !unsent.empty()) {
            return;
        }
        if (!stream.is_open()) {
            Drop();
            return;
        }
        state = State::SayingGoodbye;
        stream.async_close(websocket::close_code::going_away,
                           [self = shared_from_this()](error_code) { self->Drop(); });
    }

    PlayerSockets& sockets;
    const std::string peer;
    const asio::any_io_executor executor;

    // The network's half
    State state = State::Opening;
    websocket::stream<Line, false> stream;
    bool isListening = false;  // a read or a pause is pending
    asio::steady_timer pause;
    Allowance allowance;
    boost::beast::flat_buffer incoming;
    int inFlight = 0;  // messages posted to the backend and not yet handled
    std::list<std::string> unsent;
    std::size_t unsentBytes = 0;
    bool hasLeft = false;

    // The backend's half
    std::unique_ptr<Session> session;
    std::vector<std::string> outbox;
    std::vector<Message> answered;  // freed on the network's half
    int delivered = 0;              // since the last post
    bool hasMail = false;
    bool isCutOff = false;
};

PlayerSockets::PlayerSockets(Backend& backend, asio::io_context& backendContext,
                             int requestsPerSecond)
    : backend(backend),
      backendContext(backendContext),
      requestsPerSecond(requestsPerSecond),
      gathering(std::in_place, backendContext) {}

PlayerSockets::~PlayerSockets() = default;

void PlayerSockets::Accept(Line line, const Request& upgrade, const std::string& peer) {
    const auto socket = std::make_shared<Socket>(*this, std::move(line), peer);
    {
        const std::lock_guard lock(allMutex);
        all.emplace(socket.get(), socket);
    }
    socket->Accept(upgrade);
}

void PlayerSockets::Arrive(Arrival arrival) {
    const std::lock_guard lock(arrivalsMutex);
    arrivals.push_back(std::move(arrival));
    if (!std::exchange(isDeliveryDue, true)) {
        asio::post(backendContext, [this] { Deliver(false); });
    }
}

// All that has arrived since the last turn is handled together.
void PlayerSockets::Deliver(bool hasGathered) {
    if (!hasGathered && Clock::now() < lastTurn + GATHERING_TIME) {
        const std::lock_guard lock(arrivalsMutex);
        if (arrivals.size() < ENOUGH_FOR_A_TURN) {
            gathering->expires_at(lastTurn + GATHERING_TIME);
            gathering->async_wait([this](error_code) { Deliver(true); });
            return;
        }
    }
    lastTurn = Clock::now();
    std::vector<Arrival> taken;
    {
        const std::lock_guard lock(arrivalsMutex);
        const auto end = arrivals.begin() + std::min(arrivals.size(), MAX_MESSAGES_A_TURN);
        taken.assign(std::make_move_iterator(arrivals.begin()), std::make_move_iterator(end));
        arrivals.erase(arrivals.begin(), end);
        if (arrivals.empty()) {
            isDeliveryDue = false;
        } else {
            asio::post(backendContext, [this] { Deliver(false); });
        }
    }
    if (backend.IsAvailable()) {
        backend.Together([&] {
            for (Arrival& arrival : taken) {
                if (arrival.message) {
                    arrival.socket->Receive(backend, std::move(*arrival.message));
                }
            }
        });
    }
    for (const Arrival& arrival : taken) {
        if (!arrival.message) {
            arrival.socket->EndSession();
        }
    }
    SendMail();
}

void PlayerSockets::SendMail() {
    if (withMail.empty()) {
        return;
    }
    const bool isAvailable = backend.IsAvailable();
    for (const std::shared_ptr<Socket>& socket : std::exchange(withMail, {})) {
        socket->PostMail(isAvailable);
    }
}

// The last of them may go with `living`, and its destructor takes the lock.
template <typename Action>
void PlayerSockets::ForEach(Action action) {
    std::vector<std::shared_ptr<Socket>> living;
    {
        const std::lock_guard lock(allMutex);
        for (const auto& [address, socket] : all) {
            if (auto alive = socket.lock()) {
                living.push_back(std::move(alive));
            }
        }
    }
    for (const std::shared_ptr<Socket>& socket : living) {
        action(*socket);
    }
}

void PlayerSockets::CloseAll() {
    ForEach([](Socket& socket) { socket.Post([](Socket& self) { self.Close(); }); });
}

// What they have sent and is not yet delivered is forgotten.
void PlayerSockets::DropAll() {
    ForEach([](Socket& socket) {
        socket.CutOff();
        socket.Post([](Socket& self) { self.Drop(); });
    });
}

void PlayerSockets::EndSessions() {
    gathering.reset();
    const std::lock_guard lock(arrivalsMutex);
    arrivals.clear();
    withMail.clear();
    for (const auto& [address, socket] : std::exchange(seated, {})) {
        socket->EndSession();
    }
}

}  // namespace backend
