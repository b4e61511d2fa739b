#include "backend/support/server_process.h"

#include <fmt/format.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <csignal>

namespace backend::test {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

tcp::endpoint Loopback(int port) {
    return {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)};
}

class SocketWire final : public Wire {
public:
    explicit SocketWire(int port) {
        stream.next_layer().connect(Loopback(port));
        stream.next_layer().set_option(tcp::no_delay(true));
        stream.handshake("localhost", "/");
    }

    void Send(const std::string& message) override { stream.write(asio::buffer(message)); }

    std::string Receive() override {
        boost::beast::flat_buffer buffer;
        stream.read(buffer);
        return boost::beast::buffers_to_string(buffer.data());
    }

private:
    asio::io_context context;
    boost::beast::websocket::stream<tcp::socket, false> stream{context};
};

std::string Command(const std::filesystem::path& dataFolder, const std::string& arguments) {
    return fmt::format("exec '{}' --data '{}' --seed '' {}", TORCHTOWN_SERVER, dataFolder.string(),
                       arguments);
}

}  // namespace

std::unique_ptr<Wire> ConnectToPort(int port) {
    return std::make_unique<SocketWire>(port);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::string& arguments,
                             int wantedPort) {
    const std::string serve = fmt::format("serve --port {} {}", wantedPort, arguments);
    output = popen(("echo $$; " + Command(dataFolder, serve)).c_str(), "r");
    if (std::fscanf(output, "%d Serving %*s on ws://127.0.0.1:%d", &pid, &port) != 2) {
        throw std::runtime_error("The server did not start.");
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
    socket.connect(Loopback(port));
    asio::write(socket, asio::buffer(bytes));
    std::string answer;
    boost::system::error_code endOfStream;
    asio::read(socket, asio::dynamic_buffer(answer), endOfStream);
    return answer;
}

int ServerProcess::Stop(int signal) {
    kill(pid, signal);
    return pclose(std::exchange(output, nullptr));
}

CommandResult RunServerCommand(const std::filesystem::path& dataFolder,
                               const std::string& arguments) {
    std::FILE* pipe = popen(Command(dataFolder, arguments + " 2>&1").c_str(), "r");
    CommandResult result;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        result.output += static_cast<char>(c);
    }
    result.succeeded = pclose(pipe) == 0;
    return result;
}

}  // namespace backend::test
