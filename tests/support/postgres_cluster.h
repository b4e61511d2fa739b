#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct pg_conn;

// A PostgreSQL server of its own, on a free loopback port and in a temporary folder, with a
// password of its own. It needs the programs to be installed, but no running service, and throws
// if it cannot start, leaving no folder behind.
class PostgresCluster {
public:
    // Unless `durable`, it never waits for the disk. It tries `port` first, if one is given.
    explicit PostgresCluster(bool durable = false, int port = 0);
    PostgresCluster(const PostgresCluster&) = delete;
    ~PostgresCluster();

    std::string Url() const;
    const std::string& Password() const { return password; }
    int Port() const { return port; }

    // Stops it as a crash would, so that the next start has to recover.
    void Crash();
    // Starts it again on the same port, which it waits for while something else holds it.
    void Start();

private:
    void Make(int wantedPort);
    void Initialise();
    void HandOverFolder() const;
    // Until the server that answers on the port is the one that it started. Should the port be
    // taken, it moves to another if it `mayMove`, or else tries the same one again.
    void Launch(bool mayMove);
    // A session with the server that it started, or null if another server answers, or none.
    pg_conn* OwnSession(std::string& reason) const;
    int Spawn(const std::string& program, std::vector<std::string> arguments) const;
    [[noreturn]] void Fail(const std::string& what) const;

    bool durable;
    std::filesystem::path folder;
    std::string password;
    int port = 0;
    int pid = 0;
};
