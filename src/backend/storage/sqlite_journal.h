#pragma once

#include "backend/storage/sqlite_connection.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace backend {

// The two threads that a SQLite file's journal may have beside the thread that commits.

// Writes the journal back into the file with a connection of its own, once a second. Copying tens
// of megabytes takes long enough to hold up many commits, but not when it is done beside them; it
// only lets through what no reader still needs, and never waits.
class Checkpointer {
public:
    explicit Checkpointer(const std::string& file);

private:
    void Run(const std::stop_token& stop);

    SqliteConnection connection;
    std::condition_variable_any wakeUp;
    std::jthread thread;  // last, so that it ends first
};

// Waits for the disk on a thread of its own, so that the thread that commits can go on. A commit
// goes into the journal at once, and a wait for the journal to reach the disk brings all that is
// in it there: the commits that were made during one wait share the next. Once a wait has failed,
// what was committed since the last good one may or may not be on disk, and stays unknown.
class DiskSync {
public:
    // `beforeEach` runs on the thread before each wait; throwing there fails the wait.
    DiskSync(const std::string& journal, std::function<void()> beforeEach);
    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;
    // Brings what was committed to the disk first.
    ~DiskSync();

    // Counts a commit that has been made.
    void Made();
    bool HasFailed() const;
    // How many commits are on disk, after waiting at most `wait` for all that have been made.
    // Throws once a wait has failed.
    std::uint64_t OnDisk(std::chrono::nanoseconds wait);

private:
    void Run(const std::stop_token& stop);
    bool Sync() const;

    int file;
    std::function<void()> beforeEach;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::uint64_t made = 0;
    std::uint64_t onDisk = 0;
    bool failed = false;
    std::jthread thread;  // last, so that it starts when all else is there
};

}  // namespace backend
