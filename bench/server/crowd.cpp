/*
 * Drives many WebSocket clients from one thread through a single io_context. A request joins its
 * player's `unsent` queue, which is written one message at a time, while its callback waits in
 * `awaiting` until Read receives an answer and takes the front one. `unanswered` counts the open
 * requests of all players together. Beyond the blocking connect in Join, traffic moves only inside
 * RunUntil and RunUntilAnswered, and errors thrown in handlers come out of those two calls.
 */
#include "server/crowd.h"

#include <fmt/format.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <list>

namespace bench {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Bounds the wait for the next handler, not for all the answers together.
constexpr std::chrono::seconds PATIENCE(60);

void Check(error_code error) {
    if (error) {
        throw boost::system::system_error(error);
    }
}

}  // namespace

struct Crowd::Player {
    Player(asio::io_context& context, std::string uid) : stream(context), uid(std::move(uid)) {}

    // Needs a message in `unsent` and no write under way, as a stream allows one at a time. The
    // buffer only refers to the text, so the message stays in the list until it is written.
    void SendNext() {
        stream.async_write(asio::buffer(unsent.front()), [this](error_code error, std::size_t) {
            Check(error);
            unsent.pop_front();
            if (!unsent.empty()) {
                SendNext();
            }
        });
    }

    boost::beast::websocket::stream<tcp::socket, false> stream;
    std::string uid;
    boost::beast::flat_buffer incoming;
    std::list<std::string> unsent;
    std::list<std::function<void()>> awaiting;
    int seq = 0;
    int listeners = 0;
};

struct Crowd::Network {
    asio::io_context context{1};
    // Handlers hold references to players, and a deque keeps these valid when more are added at
    // its end.
    std::deque<Player> players;
};

Crowd::Crowd() : network(std::make_unique<Network>()) {}

Crowd::~Crowd() = default;

void Crowd::Join(int port, const Account& account) {
    Player& player = network->players.emplace_back(network->context, account.uid);
    tcp::socket& socket = player.stream.next_layer();
    socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    // Without this, small requests could be held back to be sent together, which would distort the
    // waits.
    socket.set_option(tcp::no_delay(true));
    // The requests wait behind a stand-in for the handshake, so that many can join at once.
    player.unsent.emplace_back();
    player.stream.async_handshake("localhost", "/", [this, &player](error_code error) {
        Check(error);
        player.unsent.pop_front();
        player.SendNext();
        Read(player);
    });
    Ask(network->players.size() - 1,
        fmt::format(R"("op":"refresh","refreshToken":"{}")", account.refreshToken));
}

void Crowd::Ask(int index, std::string_view fields, std::function<void()> onAnswer) {
    Player& player = network->players[index];
    ++unanswered;
    player.awaiting.push_back(std::move(onAnswer));
    player.unsent.push_back(fmt::format(R"({{"id":1,{}}})", fields));
    // A size of one means that nothing was being written. Otherwise the write under way goes on to
    // this message itself.
    if (player.unsent.size() == 1) {
        player.SendNext();
    }
}

void Crowd::Listen(int index, std::string_view kind, std::string_view path,
                   std::string_view query) {
    Ask(index, fmt::format(R"("op":"listen","listener":{},"kind":"{}","path":"{}","query":{})",
                           ++network->players[index].listeners, kind, path, query));
}

// Needs at least one path, because the last comma is turned into the closing bracket. The value
// follows the batch number: a player's third batch writes 1003.
void Crowd::Write(int index, std::span<const std::string> paths, std::function<void()> onAnswer) {
    Player& player = network->players[index];
    std::string fields =
        fmt::format(R"("op":"write","stream":"s","seq":{},"writes":[)", ++player.seq);
    for (const std::string& path : paths) {
        fields += fmt::format(R"({{"path":"Users/{}/{}","value":{}}},)", player.uid, path,
                              1000 + player.seq);
    }
    fields.back() = ']';
    Ask(index, fields, std::move(onAnswer));
}

void Crowd::Read(Player& player) {
    player.stream.async_read(player.incoming, [this, &player](error_code error, std::size_t) {
        Check(error);
        const std::string text = boost::beast::buffers_to_string(player.incoming.data());
        player.incoming.clear();
        Read(player);
        if (text.starts_with(R"({"error")") || text.find(R"("refused":[{)") != std::string::npos) {
            throw std::runtime_error(text);
        }
        if (!text.starts_with(R"({"id")")) {
            if (onEvent) {
                onEvent(text);
            }
            return;
        }
        // Answers are matched by order, since every request has the same id. The callback leaves
        // the queue before it is called, as it may ask again and add to it.
        const std::function<void()> onAnswer = std::move(player.awaiting.front());
        player.awaiting.pop_front();
        --unanswered;
        if (onAnswer) {
            onAnswer();
        }
    });
}

void Crowd::RunUntil(Clock::time_point time) {
    network->context.run_until(time);
}

void Crowd::RunUntilAnswered() {
    while (unanswered > 0) {
        if (network->context.run_one_for(PATIENCE) == 0) {
            throw std::runtime_error("The server does not answer.");
        }
    }
}

}  // namespace bench
