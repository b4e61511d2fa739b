/*
 * Sets up a new SQLite or PostgreSQL database, fills it with players, and opens it as a backend in
 * this process, as bare storage or through a server process. These ways in share the world's one
 * scratch folder or, on PostgreSQL, its one cluster. A null cluster is what selects SQLite in each
 * of them. AddPlayers and GrowProfilesTo write through a backend of their own that lasts for the
 * call, in large commits.
 */
#include "server/world.h"

#include "backend/storage/postgres_storage.h"
#include "backend/storage/sqlite_storage.h"

#include <fmt/format.h>

#include <random>

namespace bench {
namespace {

constexpr int BUILDINGS = 8;
constexpr int GOONS = 7;
constexpr int CLUB_SIZE = 20;
constexpr int PLAYERS_A_COMMIT = 1000;
constexpr std::array COUNTRIES = {"GB", "SE", "DE", "BR", "PL", "IT", "US", "AR"};

Json Profile(int number) {
    // Seeding by number gives a player the same profile on each run. This engine turns seed 0 into
    // 1, so without the + 1 players 0 and 1 would draw the same values.
    std::minstd_rand random(number + 1);
    return {{"username", fmt::format("Player{}", number)},
            {"MMR", random() % 3000},
            {"country", COUNTRIES[random() % COUNTRIES.size()]},
            {"missionLevel", random() % 40},
            {"clubId", 100 + number / CLUB_SIZE}};
}

// The pointers create the nodes on the way, so buildings/0/level joins the uncollectedCash already
// set for building 0.
Json SavedGame() {
    Json game;
    for (const auto paths : {SavedPaths(), TappedPaths()}) {
        for (const std::string& path : paths) {
            game[Json::json_pointer("/" + path)] = 1;
        }
    }
    for (int goon = 0; goon < GOONS; ++goon) {
        game["goons"].push_back({{"goonName", "Lump"}, {"currXP", 400}, {"numCards", 1}});
    }
    return game;
}

// Calls `add` for each number, in commits of a bearable size.
void AddEach(backend::Backend& backend, int from, int to, const std::function<void(int)>& add) {
    // From 0 to 2500 this makes commits of 1000, 1000 and 500; when `from` is not below `to` it
    // makes none.
    for (int first = from; first < to; first += PLAYERS_A_COMMIT) {
        backend.Atomically([&] {
            for (int number = first; number < std::min(to, first + PLAYERS_A_COMMIT); ++number) {
                add(number);
            }
        });
    }
}

}  // namespace

World::World(Store store)
    : cluster(store == Store::Postgres ? std::make_unique<PostgresCluster>(true) : nullptr) {}

backend::Options World::BackendOptions() const {
    return {.dataFolder = folder.path, .databaseUrl = cluster ? cluster->Url() : ""};
}

std::unique_ptr<backend::Storage> World::OpenStorage() const {
    return cluster ? backend::OpenPostgresStorage(cluster->Url(), true)
                   : backend::OpenSqliteStorage(folder.path / "backend.sqlite", true);
}

std::unique_ptr<backend::test::ServerProcess> World::Serve() const {
    auto server = std::make_unique<backend::test::ServerProcess>(
        folder.path, cluster ? "--database " + cluster->Url() : "");
    // It answers once it has run the jobs that a new database is due.
    server->Connect();
    return server;
}

// Numbers start at 0 on every call, so a second call makes new guests with the same profiles as
// the first. The profiles name a clubId, but no club or membership is written here.
std::vector<Account> World::AddPlayers(int count) {
    backend::Backend backend(BackendOptions());
    const Json game = SavedGame();
    std::vector<Account> accounts;
    AddEach(backend, 0, count, [&](int number) {
        const backend::test::Client guest = backend::test::Guest(backend);
        accounts.push_back({guest.Uid(), guest.grant.at("refreshToken")});
        backend.Set("Users/" + guest.Uid(), game);
        backend.Set("UserProfiles/" + guest.Uid(), Profile(number));
    });
    return accounts;
}

void World::GrowProfilesTo(int total) {
    backend::Backend backend(BackendOptions());
    // The exchange hands over the old total as the start: growing to 50 and then to 120 adds 50 to
    // 119.
    AddEach(backend, std::exchange(profiles, total), total, [&](int number) {
        const std::string uid = fmt::format("p{:027}", number);
        const Json profile = Profile(number);
        const int club = profile["clubId"];
        backend.Set("UserProfiles/" + uid, profile);
        backend.Set(fmt::format("ClubMembers/{}/{}", club, uid), 3);
        // The first of each twenty also writes the club, with its own rating and country: number
        // 40 writes club 102, and 41 to 59 only join it.
        if (number % CLUB_SIZE == 0) {
            backend.Set(fmt::format("Clubs/{}", club), {{"clubId", club},
                                                        {"clubRating", profile["MMR"]},
                                                        {"countryCode", profile["country"]}});
        }
    });
}

std::span<const std::string> SavedPaths() {
    // Static, so that the span returned stays valid after the call.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all = {"gameManager/quitTimestamp", "gameManager/torchesTimer",
                                        "gameManager/chargesTimer", "gameManager/clubChargesTimer"};
        for (int building = 0; building < BUILDINGS; ++building) {
            all.push_back(fmt::format("buildings/{}/uncollectedCash", building));
        }
        return all;
    }();
    return paths;
}

std::span<const std::string> TappedPaths() {
    static const std::vector<std::string> paths = {"gameManager/cash", "buildings/0/level",
                                                   "missions/0/missionProgress"};
    return paths;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    // The index rounds down: of 10 samples, percent 95 gives 9 * 95 / 100 = 8, the ninth smallest.
    // With no samples `at` throws.
    return samples.at((samples.size() - 1) * percent / 100);
}

}  // namespace bench
