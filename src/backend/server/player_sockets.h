#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <memory>
#include <unordered_set>
#include <vector>

namespace backend {

class Backend;
class Line;

// The players' WebSockets. What they receive waits until it is delivered, all in one go, so that
// the busier the server is, the more writes share a commit.
class PlayerSockets {
public:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;

    explicit PlayerSockets(int requestsPerSecond) : requestsPerSecond(requestsPerSecond) {}

    void Accept(Backend& backend, Line line, const Request& upgrade, const std::string& peer);
    std::size_t Count() const { return all.size(); }

    // Whether enough has been received that it should not wait for more.
    bool HasFullLoad() const;
    void Deliver(Backend& backend);

    // Stops listening to the players, and says goodbye once they have their answers.
    void CloseAll();
    // Cuts them off, and forgets what they have sent.
    void DropAll();

private:
    class Socket;

    int requestsPerSecond;
    std::unordered_set<Socket*> all;
    std::vector<std::shared_ptr<Socket>> waiting;  // those with something to deliver
};

}  // namespace backend
