#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A PostgreSQL server of its own, on a free loopback port and in a temporary folder. It needs the
// programs to be installed, but no running service, and throws if it cannot start.
class PostgresCluster {
public:
    // Unless `durable`, it never waits for the disk.
    explicit PostgresCluster(bool durable = false);
    PostgresCluster(const PostgresCluster&) = delete;
    ~PostgresCluster();

    std::string Url() const;

    // Stops it as a crash would, so that the next start has to recover.
    void Crash();
    void Start();

private:
    void Initialise();
    void HandOverFolder() const;
    int Spawn(const std::string& program, std::vector<std::string> arguments) const;
    [[noreturn]] void Fail(const std::string& what) const;

    bool durable;
    std::filesystem::path folder;
    std::string password;
    int port = 0;
    int pid = 0;
};
