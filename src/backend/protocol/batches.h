#pragma once

#include "backend/tree/value.h"

namespace backend {

class Database;

// Carries out a player's `write` request in one transaction, unless it was carried out before, and
// returns the list of the writes that were refused.
Json ApplyBatch(Database& database, const std::string& uid, const Json& request);

// The record that tells how far the stream of a `write` request has come.
std::string StreamLogKey(const std::string& uid, const Json& request);

}  // namespace backend
