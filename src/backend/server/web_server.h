#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace backend {

class Backend;

// Puts a backend on the network: sessions over WebSocket and functions over HTTP, on one port. The
// thread that serves is the only one to call the backend; network threads take the connections,
// read, parse and send.
class WebServer {
public:
    struct Settings {
        std::string address = "127.0.0.1";
        std::uint16_t port = 8470;  // 0: any free one
        // PEM files. With them the port speaks TLS and nothing else.
        std::filesystem::path certificate;
        std::filesystem::path key;
        // For each connection. The game sends at most one batch a frame.
        int requestsPerSecond = 200;
        // Each holds a share of the connections, with their TLS, framing and rate limits.
        int threads = DefaultThreads();
    };

    // One for every four cores, from one to four.
    static int DefaultThreads();

    // Listens at once, and throws if it cannot.
    explicit WebServer(const Settings& settings);
    ~WebServer();

    std::uint16_t Port() const;

    // Serves, and ticks the backend, until the process is interrupted or told to terminate. What
    // has been received by then is still answered.
    void Serve(Backend& backend) &&;

private:
    struct Network;
    std::unique_ptr<Network> network;
};

}  // namespace backend
