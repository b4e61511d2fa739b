/*
 * Assembles the storage, database, accounts, sessions and scheduler into one backend and forwards
 * its public calls to them. Changes in the database reach the clients through the listeners, and
 * what sessions send passes through the held mail, which can keep it back until the commits it may
 * tell of are on disk. Tick drives the upkeep, and a failure there is logged rather than thrown.
 * Everything runs on the caller's thread, so the owner has to keep calling Tick and, when commits
 * are synced apart, SendWhatIsOnDisk.
 */
#include "backend/backend.h"

#include "backend/accounts/secrets.h"
#include "backend/functions/consequences.h"
#include "backend/functions/offers.h"
#include "backend/functions/scheduler.h"
#include "backend/functions/seeding.h"
#include "backend/protocol/held_mail.h"
#include "backend/protocol/http_routes.h"
#include "backend/protocol/player_session.h"
#include "backend/storage/data_folder.h"
#include "backend/storage/postgres_storage.h"
#include "backend/storage/sqlite_storage.h"
#include "backend/tree/database.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace backend {
namespace {

std::int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// What the backend writes to see whether a store that failed its commits has come back.
constexpr const char* PROBE_KEY = "probe";

// The database URL alone decides: without one a SQLite file is prepared in the data folder,
// otherwise that file is never asked for.
std::unique_ptr<Storage> OpenStorage(const Options& options, const DataFolder& folder) {
    const bool durable = !options.skipDiskSync;
    return options.databaseUrl.empty()
               ? OpenSqliteStorage(folder.PrepareDatabaseFile(), durable, options.checkpointApart,
                                   {options.syncApart, options.beforeDiskSync},
                                   options.commitFaults, options.clock)
               : OpenPostgresStorage(options.databaseUrl, durable, options.syncApart,
                                     options.commitFaults, options.clock);
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, whatever the order
// of the initialisers. The folder must therefore stay above the database that opens a file in it,
// and the database above all that hold a reference to it.
struct Backend::Parts {
    Parts(Backend& backend, const Options& options)
        : populationFolder(options.seedFolder / "population"),
          folder(options.dataFolder, options.exclusive),
          database(OpenStorage(options, folder), options.clock ? options.clock : SystemTime),
          secrets(database, options),
          accounts(database, secrets,
                   Mailer(options.outboxFolder.empty() ? folder.Outbox() : options.outboxFolder,
                          options.sendmailCommand),
                   options),
          scheduler(backend, database, options.jobs) {
        // Set only in the body, when the listeners exist.
        database.onChanged = [this](std::span<const std::string> codes) {
            listeners.Notify(codes);
        };
    }

    // A full disk fails every tick alike; once in the log is enough.
    void LogUpkeepFailure(const std::exception& error) {
        if (std::exchange(lastTickFailure, error.what()) != error.what()) {
            spdlog::error("The backend's upkeep failed: {}", error.what());
        }
    }

    std::filesystem::path populationFolder;
    DataFolder folder;
    Database database;
    Listeners listeners{database};
    HeldMail heldMail{database};
    WriteGroup writeGroup{database, {std::string(REVOCATIONS_KEY)}};
    Secrets secrets;
    Accounts accounts;
    Scheduler scheduler;
    std::int64_t nextSweep = 0;
    std::string lastTickFailure;
};

// While Parts is being built, the backend's own pointer to it is still null, so the scheduler's
// constructor may keep the reference but not call the backend through it.
Backend::Backend(Options options) : parts(std::make_unique<Parts>(*this, options)) {
    Database& database = parts->database;
    if (!options.seedFolder.empty()) {
        Seed(database, options.seedFolder);
    }
    // The record is what keeps a later start from populating again. A missing population folder
    // leaves it unset, so a start that finds the folder will still do it.
    if (options.populate && database.Record("populated").is_null() &&
        std::filesystem::exists(parts->populationFolder)) {
        Populate();
    }
    RenewOffers(database);
}

Backend::~Backend() = default;

std::unique_ptr<Session> Backend::Connect(Send send, std::string peer) {
    const SessionContext context{*this,           parts->database, parts->listeners,
                                 parts->accounts, parts->secrets,  parts->writeGroup};
    return std::make_unique<PlayerSession>(context, parts->heldMail.Through(std::move(send)),
                                           std::move(peer));
}

// An answer here is given at once, so it waits for the disk itself.
HttpResponse Backend::HandleHttp(const HttpRequest& request) {
    HttpResponse response = Route(parts->database, parts->accounts, request);
    try {
        // The route may already have committed its writes when this wait fails, so a 503 does not
        // prove that nothing was changed.
        parts->database.CommitsOnDisk(std::chrono::hours(1));
    } catch (const Error& error) {
        return {503, "text/plain", error.what()};
    }
    return response;
}

void Backend::Together(const std::function<void()>& deliveries) {
    // The destructor turns waiting for the disk back on even if the gathering throws. Otherwise
    // later commits outside Together would no longer wait.
    struct Apart {
        explicit Apart(Database& database) : database(database) { database.WaitForDisk(false); }
        ~Apart() { database.WaitForDisk(true); }
        Database& database;
    } apart(parts->database);
    // The revocation turn encloses the whole group, so its sessions share one reading of the list.
    parts->accounts.ReadRevocationsOncePer([&] { parts->writeGroup.Gather(deliveries); });
}

bool Backend::SendWhatIsOnDisk(std::chrono::nanoseconds wait) {
    parts->heldMail.SendOnDisk(wait);
    return !parts->heldMail.IsEmpty();
}

Json Backend::Get(std::string_view path) {
    return ToPresented(parts->database.Get(Path(path)));
}

void Backend::Set(std::string_view pathText, const Json& value) {
    const Path path(pathText);
    const Json stored = ToStored(value, path, Now());
    Atomically([&] { SetWithConsequences(parts->database, "", path, stored); });
}

void Backend::Atomically(const std::function<void()>& work) {
    parts->database.Atomically(work);
}

std::int64_t Backend::Now() const {
    return parts->database.Now();
}

void Backend::Tick() {
    try {
        parts->database.PollForeignChanges();
        RenewOffers(parts->database);
        parts->scheduler.RunDueJobs();
        // The first tick sweeps, as nextSweep starts at 0. The next time is set before erasing, so
        // a sweep that fails is tried again after a day and not at every tick.
        if (Now() >= parts->nextSweep) {
            parts->nextSweep = Now() + DAY_MS;
            parts->database.EraseExpiredRecords();
        }
        // After a clean tick the same failure is news again and will be logged.
        parts->lastTickFailure.clear();
    } catch (const std::exception& error) {
        parts->LogUpkeepFailure(error);
    }
    // Stands outside the try block so that it runs even when the upkeep above has failed, as it
    // may while the store is failing.
    ProbeFailingStore();
}

// Nobody may write meanwhile, and the fault is over only once a write goes through.
void Backend::ProbeFailingStore() {
    Database& database = parts->database;
    if (!database.IsConnected() || !database.Outage().IsDueForProbe()) {
        return;
    }
    try {
        // The record expires after a minute, so a probe leaves nothing lasting behind.
        database.SetRecord(PROBE_KEY, Now(), Now() + MINUTE_MS);
    } catch (const std::exception&) {
        // Still failing, as has been logged.
    }
}

void Backend::PassOnForeignChanges() {
    try {
        parts->database.PollForeignChanges();
    } catch (const std::exception& error) {
        // Shares the remembered failure with Tick, so an error both run into is logged once. A
        // success here does not clear it.
        parts->LogUpkeepFailure(error);
    }
}

void Backend::RunJob(std::string_view name) {
    parts->scheduler.RunNow(name);
}

void Backend::Populate() {
    // The mark is committed with the data: if reseeding throws, neither is kept and the next start
    // can try again.
    Atomically([&] {
        Reseed(parts->database, parts->populationFolder);
        parts->database.SetRecord("populated", true);
    });
}

bool Backend::IsAvailable() const {
    return parts->database.IsConnected();
}

std::optional<std::string> Backend::FailedCommit() const {
    return parts->database.FailedCommit();
}

bool Backend::RefusesWrites() const {
    return parts->database.Outage().IsOn();
}

void Backend::Reconnect() {
    // What waits may tell of a commit that failed, and a store that recovers from one counts its
    // commits on from those made, so it would wait behind the next ones, and hold back all that is
    // sent after it, if they are never made. Its sessions are being let go anyway.
    parts->heldMail.Drop();
    parts->database.Reconnect();
}

}  // namespace backend
