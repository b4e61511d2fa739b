#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Backend;
class CommitFaults;

// Milliseconds since 1970.
using Clock = std::function<std::int64_t()>;

// Work that the backend starts whenever it is due. It reads and writes as the operator, inside one
// transaction, and throws to fail.
struct Job {
    std::string name;
    std::int64_t intervalMs = 0;
    std::function<void(Backend&)> run;
};

struct Options {
    // Holds the database and, unless another is named, the outbox. Empty: all is kept in memory.
    std::filesystem::path dataFolder;
    // A postgresql:// address. With one the database is kept there, and not in the folder.
    std::string databaseUrl;
    // Refuses to start while another exclusive backend (a second game) uses the same folder.
    bool exclusive = false;
    // For a server, whose commits should not wait for anything else: a file on this machine has
    // its journal written back into it on a thread of the storage's own.
    bool checkpointApart = false;
    // For a server, whose backend should go on while the disk keeps the last turn: such a file is
    // waited for on a thread of the storage's own, and what `Backend::Together` sends is held until
    // the commits that it may tell of are on disk (see `Backend::SendWhatIsOnDisk`).
    bool syncApart = false;
    // Empty: the system's clock.
    Clock clock;

    // Every *.json in this folder is merged into the database without overwriting anything.
    std::filesystem::path seedFolder;
    // Whether a new database also gets the generated players and clubs of `seedFolder`/population.
    bool populate = false;
    std::vector<Job> jobs;

    // Account mails are piped to `sendmailCommand` if there is one, or else left in the outbox.
    std::filesystem::path outboxFolder;
    std::string sendmailCommand;
    // What the links in those mails begin with.
    std::string publicUrl = "http://127.0.0.1:8470";
    // A paragraph below the link, for a backend whose pages are not always served.
    std::string linkAdvice;

    // For tests only: weak password hashes, no waiting for the disk, and repeatable ids and tokens.
    bool cheapPasswordHashing = false;
    bool skipDiskSync = false;
    // With `syncApart`: runs on the storage's thread before each wait for the disk; throwing fails
    // that wait, as a failing disk would.
    std::function<void()> beforeDiskSync;
    // Fails the commits of the store on cue; see CommitFaults.
    std::shared_ptr<CommitFaults> commitFaults;
    std::optional<std::uint64_t> idSeed;
};

}  // namespace backend
