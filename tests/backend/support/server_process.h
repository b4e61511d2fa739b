#pragma once

#include "backend/support/client.h"

#include <cstdio>
#include <filesystem>

namespace backend::test {

// The real torchtown-server, serving a folder on a free port unless one is given.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder,
                           const std::string& arguments = {}, int port = 0);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    int Pid() const { return pid; }
    int Port() const { return port; }

    std::unique_ptr<Wire> Connect() const;
    // Sends the bytes, and returns all that comes back.
    std::string Exchange(const std::string& bytes) const;
    // Sends the signal, and returns the wait status.
    int Stop(int signal);

private:
    std::FILE* output = nullptr;
    int pid = 0;
    int port = 0;
};

std::unique_ptr<Wire> ConnectToPort(int port);

struct CommandResult {
    bool succeeded = false;
    std::string output;
};

// Runs torchtown-server on the folder; `arguments` are read by the shell.
CommandResult RunServerCommand(const std::filesystem::path& dataFolder,
                               const std::string& arguments);

}  // namespace backend::test
