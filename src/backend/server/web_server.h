#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace backend {

class Backend;

// Puts a backend on the network: sessions over WebSocket and functions over HTTP, on one port and
// one thread.
class WebServer {
public:
    // Listens at once, and throws if it cannot. Port 0 takes any free one.
    WebServer(const std::string& address, std::uint16_t port);
    ~WebServer();

    std::uint16_t Port() const;

    // Serves, and ticks the backend, until the process is interrupted or told to terminate.
    void Serve(Backend& backend) &&;

private:
    struct Network;
    std::unique_ptr<Network> network;
};

}  // namespace backend
