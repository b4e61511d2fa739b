#pragma once

#include "backend/options.h"
#include "backend/storage/storage.h"
#include "backend/tree/path.h"
#include "backend/tree/query.h"
#include "backend/tree/value.h"

#include <memory>

namespace backend {

// The JSON tree on top of a storage, and the private records beside it. It knows no rules, and
// takes and gives values in their stored form (see ToStored).
class Database {
public:
    Database(std::unique_ptr<Storage> storage, Clock clock);

    std::int64_t Now() const { return clock(); }

    // Reading
    Json Get(const Path& path);
    // The plain value at `path`; null for a parent, however much lies below it.
    Json Leaf(const Path& path);
    bool Exists(const Path& path);
    // The keys of the children that `query` picks, in ascending order.
    std::vector<std::string> Keys(const Path& path, const Query& query = {});

    // Writing. Outside `Atomically`, a write is committed by itself.
    void Set(const Path& path, const Json& stored);
    void Atomically(const std::function<void()>& work);

    // Records read as null when missing or expired; setting null removes.
    Json Record(std::string_view key);
    void SetRecord(std::string_view key, const Json& value,
                   std::int64_t expiresAt = Storage::NEVER);
    void EraseExpiredRecords();

    // Reports what other processes have changed to `onChanged`.
    void PollForeignChanges();

    // Called after each commit with the subtrees that it may have changed.
    std::function<void(const std::vector<Path>&)> onChanged;

private:
    std::vector<std::string> KeysInKeyOrder(const Path& path, const Query& query);
    void Replace(const Path& path, const Json& stored);
    void PutLeaves(const Path& path, const Json& stored);

    std::unique_ptr<Storage> storage;
    Clock clock;
    int openTransactions = 0;
    std::vector<Path> changed;
};

}  // namespace backend
