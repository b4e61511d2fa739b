#pragma once

#include "backend/options.h"
#include "backend/storage/storage.h"

#include <memory>

namespace backend {

class CommitFaults;

// Connects to a postgresql:// address, and creates or upgrades the tables there. Unless `durable`,
// a commit is answered before it has reached the disk. With `commitsApart`, commits made while the
// storage is told not to wait (see `Storage::WaitForDisk`) are made on a thread and a session of
// their own, and counted as `Storage::CommitsOnDisk` once PostgreSQL has made them. `faults`, if
// any, may fail its commits. `clock` measures how long commits made apart wait for themselves
// after one has failed (see `CommitsApart`).
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, bool durable,
                                             bool commitsApart = false,
                                             std::shared_ptr<CommitFaults> faults = nullptr,
                                             Clock clock = {});

}  // namespace backend
