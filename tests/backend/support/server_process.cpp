#include "backend/support/server_process.h"

#include <fmt/format.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <system_error>

namespace backend::test {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

tcp::endpoint Loopback(int port) {
    return {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)};
}

// Connected, and closed on exec: a server that the test starts later must not hold the connection
// open after the test has let go of it.
void ConnectTo(tcp::socket& socket, int port) {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "socket");
    }
    socket.assign(tcp::v4(), descriptor);
    socket.connect(Loopback(port));
    socket.set_option(tcp::no_delay(true));
}

// Runs what `start` begins on the socket to its end, which throws if it failed, or else gives up
// on the socket after `SERVER_PATIENCE`.
template <typename Start>
void Await(asio::io_context& context, tcp::socket& socket, const char* what, Start start) {
    std::optional<boost::system::error_code> outcome;
    start([&outcome](boost::system::error_code error, auto&&...) { outcome = error; });
    context.restart();
    context.run_for(SERVER_PATIENCE);
    if (!outcome) {
        boost::system::error_code ignored;
        socket.close(ignored);
        context.restart();
        context.run();
        throw Unanswered(
            fmt::format("The server did not {} within {} s.", what, SERVER_PATIENCE.count()));
    }
    if (*outcome) {
        throw boost::system::system_error(*outcome);
    }
}

class SocketWire final : public Wire {
public:
    explicit SocketWire(int port) {
        ConnectTo(stream.next_layer(), port);
        Await("take the connection",
              [&](auto done) { stream.async_handshake("localhost", "/", std::move(done)); });
    }

    void Send(const std::string& message) override {
        Await("read the message",
              [&](auto done) { stream.async_write(asio::buffer(message), std::move(done)); });
    }

    std::string Receive() override {
        boost::beast::flat_buffer buffer;
        Await("answer", [&](auto done) { stream.async_read(buffer, std::move(done)); });
        return boost::beast::buffers_to_string(buffer.data());
    }

private:
    template <typename Start>
    void Await(const char* what, Start start) {
        test::Await(context, stream.next_layer(), what, std::move(start));
    }

    asio::io_context context;
    boost::beast::websocket::stream<tcp::socket, false> stream{context};
};

std::string Command(const std::filesystem::path& dataFolder, const std::string& arguments,
                    const std::string& launcher = {}) {
    return fmt::format("exec {}'{}' --data '{}' --seed '' {}", launcher, TORCHTOWN_SERVER,
                       dataFolder.string(), arguments);
}

}  // namespace

std::unique_ptr<Wire> ConnectToPort(int port) {
    return std::make_unique<SocketWire>(port);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::string& arguments,
                             int wantedPort) {
    const std::string serve = fmt::format("serve --port {} {}", wantedPort, arguments);
    output = popen(("echo $$; " + Command(dataFolder, serve)).c_str(), "r");
    // The process id, and then the line that says where it serves.
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + SERVER_PATIENCE;
    const auto hasSaid = [&] {
        const std::size_t serving = said.find("Serving");
        return serving != std::string::npos && said.find('\n', serving) != std::string::npos;
    };
    while (!hasSaid()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{fileno(output), POLLIN, 0};
        char bytes[256];
        const ssize_t got =
            left.count() > 0 && poll(&readable, 1, static_cast<int>(left.count())) > 0
                ? read(fileno(output), bytes, sizeof(bytes))
                : 0;
        if (got <= 0) {
            break;
        }
        said.append(bytes, got);
    }
    if (!hasSaid() ||
        std::sscanf(said.c_str(), "%d Serving %*s on ws://127.0.0.1:%d", &pid, &port) != 2) {
        pid = std::atoi(said.c_str());
        if (pid > 0) {
            kill(pid, SIGKILL);
        }
        const bool hasEnded = std::chrono::steady_clock::now() < deadline;
        pclose(std::exchange(output, nullptr));
        throw std::runtime_error(
            hasEnded
                ? "The server ended before it served; see what it wrote above."
                : fmt::format("The server did not start within {} s.", SERVER_PATIENCE.count()));
    }
}

ServerProcess::~ServerProcess() {
    if (output) {
        Stop(SIGKILL);
    }
}

std::unique_ptr<Wire> ServerProcess::Connect() const {
    return ConnectToPort(port);
}

std::string ServerProcess::Exchange(const std::string& bytes) const {
    asio::io_context context;
    tcp::socket socket(context);
    ConnectTo(socket, port);
    Await(context, socket, "read the request",
          [&](auto done) { asio::async_write(socket, asio::buffer(bytes), std::move(done)); });
    std::string answer;
    try {
        Await(context, socket, "answer and close the connection", [&](auto done) {
            asio::async_read(socket, asio::dynamic_buffer(answer), std::move(done));
        });
    } catch (const boost::system::system_error&) {
        // The end of the answer, or a connection that the server broke off: either is all there is.
    }
    return answer;
}

int ServerProcess::Stop(int signal) {
    kill(pid, signal);
    return pclose(std::exchange(output, nullptr));
}

CommandResult RunServerCommand(const std::filesystem::path& dataFolder,
                               const std::string& arguments) {
    const std::string launcher =
        fmt::format("timeout --kill-after=5 {} ", 4 * SERVER_PATIENCE.count());
    std::FILE* pipe = popen(Command(dataFolder, arguments + " 2>&1", launcher).c_str(), "r");
    CommandResult result;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        result.output += static_cast<char>(c);
    }
    result.succeeded = pclose(pipe) == 0;
    return result;
}

}  // namespace backend::test
