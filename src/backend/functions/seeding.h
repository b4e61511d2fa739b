#pragma once

#include <filesystem>

namespace backend {

class Database;

// Merges each *.json of `folder`, a tree from the root, into the database without overwriting
// anything. A file is merged again only once it has changed, so that what the operator has deleted
// stays deleted.
void Seed(Database& database, const std::filesystem::path& folder);

// The same, but every file is merged whether or not it has been before.
void Reseed(Database& database, const std::filesystem::path& folder);

}  // namespace backend
