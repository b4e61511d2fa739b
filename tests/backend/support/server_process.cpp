/*
 * Runs the real server as a child process and talks to it over loopback sockets. The constructor
 * repeats Start while a wanted port is taken; Start reads the process id and the port from the
 * child's standard output, while its standard error goes to a temporary file that Wrote reads.
 * Connections use asynchronous operations that Await runs to their end under a time limit, so that
 * a silent server fails a test instead of hanging it. Stop ends the child and collects its status.
 */
#include "backend/support/server_process.h"
#include "backend/support/test_backend.h"

#include <fmt/format.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <system_error>
#include <thread>

namespace backend::test {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace std::chrono_literals;

tcp::endpoint Loopback(int port) {
    return {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)};
}

// Connected, and closed on exec: a server that the test starts later must not hold the connection
// open after the test has let go of it.
void ConnectTo(tcp::socket& socket, int port) {
    // The flag is given as the socket is made, so that there is no moment at which a child started
    // on another thread could inherit it.
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "socket");
    }
    // From here the socket object owns the descriptor, and closes it if connecting throws.
    socket.assign(tcp::v4(), descriptor);
    socket.connect(Loopback(port));
    socket.set_option(tcp::no_delay(true));
}

// Runs what `start` begins on the socket to its end, which throws if it failed, or else gives up
// on the socket after `SERVER_PATIENCE`.
template <typename Start>
void Await(asio::io_context& context, tcp::socket& socket, const char* what, Start start) {
    // Empty means that the operation has not ended, which a success, an error code of zero, must
    // not be confused with.
    std::optional<boost::system::error_code> outcome;
    start([&outcome](boost::system::error_code error, auto&&...) { outcome = error; });
    // A context that ran out of work in an earlier call is stopped, and would return at once
    // without this.
    context.restart();
    context.run_for(SERVER_PATIENCE);
    if (!outcome) {
        boost::system::error_code ignored;
        // Closing cancels the operation, but its handler has yet to run. It refers to `outcome`
        // and to the caller's buffers, so the context is run until it is through before they go
        // out of scope.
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

// Its context runs only within a call, one operation at a time; between calls nothing is read or
// sent.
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
        // Qualified, as the member of the same name hides the free function.
        test::Await(context, stream.next_layer(), what, std::move(start));
    }

    // Must be declared before the stream, which uses it until it is destroyed.
    asio::io_context context;
    boost::beast::websocket::stream<tcp::socket, false> stream{context};
};

std::string Command(const std::filesystem::path& dataFolder, const std::string& arguments,
                    const std::string& launcher = {}) {
    // With exec the program takes the shell's place and keeps its process id. The arguments stand
    // unquoted, so that the shell splits them and reads their quotes and redirections.
    return fmt::format("exec {}'{}' --data '{}' --seed '' {}", launcher, TORCHTOWN_SERVER,
                       dataFolder.string(), arguments);
}

}  // namespace

std::unique_ptr<Wire> ConnectToPort(int port) {
    return std::make_unique<SocketWire>(port);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::string& arguments,
                             int wantedPort, const std::function<void()>& onPortTaken) {
    std::string name =
        (std::filesystem::temp_directory_path() / "torchtown-server-XXXXXX").string();
    // Creates the file and fills in its name; only the name is needed, for the shell to write to.
    close(mkstemp(name.data()));
    errors = name;
    // One deadline for all attempts together, not one for each.
    const auto deadline = std::chrono::steady_clock::now() + SERVER_PATIENCE;
    while (true) {
        const std::string failure = Start(dataFolder, arguments, wantedPort, deadline);
        if (failure.empty()) {
            return;
        }
        // Another program may hold the port for a while, as one that was given it by chance.
        const bool isPortTaken =
            wantedPort != 0 && Wrote().find("Address already in use") != std::string::npos;
        if (!isPortTaken || std::chrono::steady_clock::now() > deadline) {
            // The destructor does not run when the constructor throws, so the file is removed
            // here.
            std::filesystem::remove(errors);
            throw std::runtime_error(failure);
        }
        if (onPortTaken) {
            onPortTaken();
        }
        std::this_thread::sleep_for(100ms);
    }
}

std::string ServerProcess::Start(const std::filesystem::path& dataFolder,
                                 const std::string& arguments, int wantedPort,
                                 std::chrono::steady_clock::time_point deadline) {
    // Each start empties the file, so that a port found taken in one attempt is not read again in
    // the next.
    const std::string serve =
        fmt::format("serve --port {} {} 2>'{}'", wantedPort, arguments, errors.string());
    // The shell prints its own id, which is the server's after the exec; signals sent to it
    // therefore reach the server itself.
    output = popen(("echo $$; " + Command(dataFolder, serve)).c_str(), "r");
    // The process id, and then the line that says where it serves.
    std::string said;
    std::size_t serving = std::string::npos;
    const auto hasSaid = [&] {
        serving = said.find("Serving");
        // Waits for the end of the line, since a read may stop within the port: 4321 could be
        // taken for 43.
        return serving != std::string::npos && said.find('\n', serving) != std::string::npos;
    };
    while (!hasSaid()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{fileno(output), POLLIN, 0};
        char bytes[256];
        // Polls first, as a plain read could block past the deadline. A timeout, the end of the
        // output and an error all give zero or less, and end the loop.
        const ssize_t got =
            left.count() > 0 && poll(&readable, 1, static_cast<int>(left.count())) > 0
                ? read(fileno(output), bytes, sizeof(bytes))
                : 0;
        if (got <= 0) {
            break;
        }
        said.append(bytes, got);
    }
    pid = std::atoi(said.c_str());
    if (hasSaid() &&
        std::sscanf(said.c_str() + serving, "Serving %*s on ws://127.0.0.1:%d", &port) == 1) {
        return {};
    }
    // Worked out before the child is killed and waited for, which takes time and could carry the
    // clock past the deadline.
    const bool hasEnded = !hasSaid() && std::chrono::steady_clock::now() < deadline;
    // The id is 0 if nothing was read, and kill would then signal the test's own process group.
    if (pid > 0) {
        kill(pid, SIGKILL);
    }
    // Waits for the child to end, so that the messages below hold all it wrote.
    pclose(std::exchange(output, nullptr));
    if (hasEnded) {
        return "The server ended before it served: " + Wrote();
    }
    if (hasSaid()) {
        return fmt::format("The test cannot read where the server serves: {}",
                           said.substr(serving, said.find('\n', serving) - serving));
    }
    return fmt::format("The server did not start within {} s; it wrote: {}",
                       SERVER_PATIENCE.count(), Wrote());
}

ServerProcess::~ServerProcess() {
    // Null once Stop has run, so a server that was stopped is not signalled again.
    if (output) {
        Stop(SIGKILL);
    }
    std::error_code gone;
    std::filesystem::remove(errors, gone);
}

std::string ServerProcess::Wrote() const {
    return ReadFile(errors);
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
        // Reads until an error, which the end of the stream is too, so even a full answer ends in
        // the catch. Unanswered is no system_error and passes through to the test.
        Await(context, socket, "answer and close the connection", [&](auto done) {
            asio::async_read(socket, asio::dynamic_buffer(answer), std::move(done));
        });
    } catch (const boost::system::system_error&) {
        // The end of the answer, or a connection that the server broke off: either is all there is.
    }
    return answer;
}

int ServerProcess::Stop(int signal) {
    // Needs a running server: the call below clears `output`, so Stop may not be called twice. The
    // status is 0 after a clean exit, and not 0 when the signal killed the server.
    kill(pid, signal);
    const int status = pclose(std::exchange(output, nullptr));
    // What it logged, in the test's output, as it would have been had it not been kept for a failed
    // start.
    if (const std::string wrote = Wrote(); !wrote.empty()) {
        std::cerr << wrote << std::flush;
    }
    return status;
}

CommandResult RunServerCommand(const std::filesystem::path& dataFolder,
                               const std::string& arguments) {
    // With a patience of 30 s the command is asked to end after 120 s, and killed 5 s later if it
    // has not. Either way its status is not 0.
    const std::string launcher =
        fmt::format("timeout --kill-after=5 {} ", 4 * SERVER_PATIENCE.count());
    std::FILE* pipe = popen(Command(dataFolder, arguments + " 2>&1", launcher).c_str(), "r");
    CommandResult result;
    // Reads to the end before pclose, as a command with much to say would otherwise block on a
    // full pipe. Its standard error is in the output as well.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        result.output += static_cast<char>(c);
    }
    result.succeeded = pclose(pipe) == 0;
    return result;
}

}  // namespace backend::test
