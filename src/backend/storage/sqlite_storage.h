#pragma once

#include "backend/storage/storage.h"

#include <filesystem>
#include <memory>

namespace backend {

// Opens or creates the file; with an empty name the store lives in memory. Unless `durable`, a
// commit survives the death of the process but not that of the machine. With `checkpointApart`, a
// thread of its own writes the journal back into the file, and commits never wait for that.
std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file, bool durable,
                                           bool checkpointApart = false);

}  // namespace backend
