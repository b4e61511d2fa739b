#pragma once

#include "backend/storage/storage.h"

#include <memory>

namespace backend {

// Connects to a postgresql:// address, and creates or upgrades the tables there. Unless `durable`,
// a commit is answered before it has reached the disk.
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, bool durable);

}  // namespace backend
