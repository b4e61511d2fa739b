#pragma once

#include "backend/support/client.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace backend::test {

// How long a test waits for a server to start, answer, or end a command.
constexpr std::chrono::seconds SERVER_PATIENCE{30};

// A server that neither answers nor lets go of the connection in time. Unlike a broken connection,
// which is a std::runtime_error and which a client may well ride out, it is a fault.
struct Unanswered : std::logic_error {
    using std::logic_error::logic_error;
};

// The real torchtown-server, serving a folder on a free port unless one is given, which it waits
// for while another program holds it; `onPortTaken` is told each time that a start finds it taken.
// A start that fails says what the server wrote.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder,
                           const std::string& arguments = {}, int port = 0,
                           const std::function<void()>& onPortTaken = {});
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    int Pid() const { return pid; }
    int Port() const { return port; }

    std::unique_ptr<Wire> Connect() const;
    // Sends the bytes, and returns all that comes back until the server closes the connection.
    std::string Exchange(const std::string& bytes) const;
    // Sends the signal, and returns the wait status.
    int Stop(int signal);
    // What it wrote to its standard error since it started or was last stopped.
    std::string Wrote() const;

private:
    // Empty, or else why it did not start.
    std::string Start(const std::filesystem::path& dataFolder, const std::string& arguments,
                      int wantedPort, std::chrono::steady_clock::time_point deadline);

    std::filesystem::path errors;
    std::FILE* output = nullptr;
    int pid = 0;
    int port = 0;
};

std::unique_ptr<Wire> ConnectToPort(int port);

struct CommandResult {
    bool succeeded = false;
    std::string output;
};

// Runs torchtown-server on the folder; `arguments` are read by the shell. A command that has not
// ended in a few times `SERVER_PATIENCE` is killed, and so fails.
CommandResult RunServerCommand(const std::filesystem::path& dataFolder,
                               const std::string& arguments);

}  // namespace backend::test
