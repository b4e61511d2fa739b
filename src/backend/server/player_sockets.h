#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace backend {

class Backend;
class Line;

// The players' WebSockets. Each lives on one network thread, which reads, parses and sends for it;
// the backend's thread takes what they have received and hands back the answers. What arrives
// while the backend is busy waits for its next turn, so that the busier the server is, the more
// writes share a commit.
class PlayerSockets {
public:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;

    // `backendContext` is run by the backend's thread.
    PlayerSockets(Backend& backend, boost::asio::io_context& backendContext, int requestsPerSecond);
    ~PlayerSockets();

    // On the line's own thread.
    void Accept(Line line, const Request& upgrade, const std::string& peer);
    // On any thread.
    std::size_t Count() const { return count; }

    // On the backend's thread. Passes on what any session has sent since the last call.
    void SendMail();
    // Stops listening to the players, and says goodbye once they have their answers.
    void CloseAll();
    // Cuts them off.
    void DropAll();
    // Ends the sessions of those who are still there, once no network thread runs.
    void EndSessions();

private:
    class Socket;
    struct Arrival;

    using Clock = std::chrono::steady_clock;

    // On the backend's thread.
    void Deliver(bool hasGathered);
    // On a network thread.
    void Arrive(Arrival arrival);
    template <typename Action>
    void ForEach(Action action);

    Backend& backend;
    boost::asio::io_context& backendContext;
    int requestsPerSecond;
    std::atomic<std::size_t> count = 0;

    std::mutex arrivalsMutex;
    std::deque<Arrival> arrivals;  // in the order of their arrival
    bool isDeliveryDue = false;

    std::mutex allMutex;
    std::unordered_map<Socket*, std::weak_ptr<Socket>> all;

    // On the backend's thread: those with a session, which keeps them alive, and those with
    // something to send.
    std::unordered_map<Socket*, std::shared_ptr<Socket>> seated;
    std::vector<std::shared_ptr<Socket>> withMail;
    // Goes in `EndSessions`, before its context does.
    std::optional<boost::asio::steady_timer> gathering;
    Clock::time_point lastTurn;
};

}  // namespace backend
