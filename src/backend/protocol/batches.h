#pragma once

#include "backend/tree/path.h"
#include "backend/tree/value.h"

#include <vector>

namespace backend {

class Database;

// The paths of a `write` request's writes, read ahead of its handling, as that may be done on any
// thread. One that cannot be read is missing, and is read again when its write is refused for it.
using WritePaths = std::vector<std::optional<Path>>;
WritePaths ReadWritePaths(const Json& request) noexcept;

// Carries out a player's `write` request in one transaction, unless it was carried out before, and
// returns the list of the writes that were refused.
Json ApplyBatch(Database& database, const std::string& uid, const Json& request,
                const WritePaths* paths = nullptr);

// The record that tells how far the stream of a `write` request has come.
std::string StreamLogKey(const std::string& uid, const Json& request);

}  // namespace backend
