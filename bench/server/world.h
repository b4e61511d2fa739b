#pragma once

#include "backend/storage/storage.h"
#include "backend/support/server_process.h"
#include "backend/support/test_backend.h"
#include "support/postgres_cluster.h"

#include <chrono>

namespace bench {

using backend::test::Json;
using Clock = std::chrono::steady_clock;

enum class Store { Sqlite, Postgres };

struct Account {
    std::string uid;
    std::string refreshToken;
};

// A new database on disk, whose commits wait for the disk as a live one's do.
class World {
public:
    explicit World(Store store);

    // Ways in
    backend::Options BackendOptions() const;
    std::unique_ptr<backend::Storage> OpenStorage() const;
    std::unique_ptr<backend::test::ServerProcess> Serve() const;
    const std::filesystem::path& DataFolder() const { return folder.path; }
    // Null on SQLite.
    PostgresCluster* Cluster() const { return cluster.get(); }

    // Players who can sign in, each with a profile and a saved game.
    std::vector<Account> AddPlayers(int count);
    // Profiles without accounts, in clubs of twenty, until there are `total`.
    void GrowProfilesTo(int total);

private:
    backend::test::ScratchFolder folder;
    std::unique_ptr<PostgresCluster> cluster;
    int profiles = 0;
};

// What the game writes, below the player's own node, when it saves and when a building is tapped.
std::span<const std::string> SavedPaths();
std::span<const std::string> TappedPaths();

double Milliseconds(Clock::duration duration);
double Percentile(std::vector<double> samples, int percent);

}  // namespace bench
