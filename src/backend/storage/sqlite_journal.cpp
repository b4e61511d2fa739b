/*
 * Runs two background loops beside the thread that commits: one checkpoints the write-ahead log
 * through its own connection, the other syncs the log file to the disk. The second keeps two
 * counters under one mutex: `Made` raises `made`, the loop notes it before a sync and stores the
 * noted value in `onDisk` afterwards, and `OnDisk` waits for that to catch up. A failed sync sets
 * `failed` for good and ends the loop.
 */
#include "backend/storage/sqlite_journal.h"

#include "backend/error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace backend {
namespace {

// Players' rows lie all over the file, and a page that is written back less often is written back
// fewer times.
constexpr auto CHECKPOINT_INTERVAL = std::chrono::seconds(1);

}  // namespace

Checkpointer::Checkpointer(const std::string& file)
    : connection(file), thread([this](std::stop_token stop) { Run(stop); }) {}

void Checkpointer::Run(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // The predicate never holds, so only the timeout or a stop request ends the wait. A stop
        // still gets one last checkpoint, as the loop tests for it after the body.
        wakeUp.wait_for(lock, stop, CHECKPOINT_INTERVAL, [] { return false; });
        try {
            connection.Run("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const Error& error) {
            // Another process may be doing it; the next turn tries again.
            spdlog::debug("No checkpoint: {}", error.what());
        }
    }
}

DiskSync::DiskSync(const std::string& journal, std::function<void()> beforeEach)
    : file(open(journal.c_str(), O_RDONLY | O_CLOEXEC)),
      beforeEach(std::move(beforeEach)),
      thread([this](std::stop_token stop) { Run(stop); }) {
    // The thread already runs here, but nothing is counted yet, so it just waits until the
    // destructor of `thread` stops and joins it.
    if (file < 0) {
        throw Error(ErrorCode::Unavailable,
                    fmt::format("Cannot open the journal: {}.", std::strerror(errno)));
    }
}

DiskSync::~DiskSync() {
    // The join comes before the close, because the last sync still uses `file`.
    thread.request_stop();
    thread.join();
    if (file >= 0) {
        close(file);
    }
}

void DiskSync::Made() {
    {
        const std::lock_guard lock(mutex);
        ++made;
    }
    changed.notify_all();
}

bool DiskSync::HasFailed() const {
    const std::lock_guard lock(mutex);
    return failed;
}

std::uint64_t DiskSync::OnDisk(std::chrono::nanoseconds wait) {
    std::unique_lock lock(mutex);
    const std::uint64_t target = made;
    changed.wait_for(lock, wait, [&] { return failed || onDisk >= target; });
    if (failed) {
        throw Error(ErrorCode::Unavailable, "The disk failed to keep what was committed.");
    }
    return onDisk;
}

void DiskSync::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!failed) {
        // Told to stop, it still brings what was committed to the disk.
        changed.wait(lock, stop, [&] { return made > onDisk; });
        if (made == onDisk) {
            return;
        }
        // Noted before the sync, which may miss later commits: if `made` goes from 5 to 7
        // meanwhile, `onDisk` becomes 5 and another turn follows.
        const std::uint64_t target = made;
        lock.unlock();
        const bool isKept = Sync();
        lock.lock();
        if (isKept) {
            onDisk = target;
        } else {
            failed = true;
        }
        changed.notify_all();
    }
}

bool DiskSync::Sync() const {
    try {
        if (beforeEach) {
            beforeEach();
        }
    } catch (const std::exception& error) {
        spdlog::error("Could not wait for the disk: {}", error.what());
        return false;
    }
    if (fdatasync(file) != 0) {
        spdlog::error("Could not wait for the disk: {}", std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace backend
