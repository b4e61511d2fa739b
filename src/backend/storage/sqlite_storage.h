#pragma once

#include "backend/options.h"
#include "backend/storage/storage.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace backend {

class CommitFaults;

// How a durable store on a file waits for the disk. With `apart`, a thread of its own does the
// waiting: commits made while the storage is told not to wait (see `Storage::WaitForDisk`) reach
// the disk together, after they were made. `beforeEach` runs on that thread before each wait, and
// throwing there fails it, as a failing disk would.
struct DiskWait {
    bool apart = false;
    std::function<void()> beforeEach;
};

// Opens or creates the file; with an empty name the store lives in memory. Unless `durable`, a
// commit survives the death of the process but not that of the machine. With `checkpointApart`, a
// thread of its own writes the journal back into the file, and commits never wait for that.
// `faults`, if any, may fail its commits. `clock` measures how long commits made apart wait for
// themselves after one has failed (see `CommitsApart`).
std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file, bool durable,
                                           bool checkpointApart = false, DiskWait diskWait = {},
                                           std::shared_ptr<CommitFaults> faults = nullptr,
                                           Clock clock = {});

}  // namespace backend
