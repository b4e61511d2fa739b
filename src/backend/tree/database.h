#pragma once

#include "backend/options.h"
#include "backend/storage/storage.h"
#include "backend/storage/write_outage.h"
#include "backend/tree/draft.h"
#include "backend/tree/path.h"
#include "backend/tree/query.h"
#include "backend/tree/value.h"

#include <memory>

namespace backend {

// The JSON tree on top of a storage, and the private records beside it. It knows no rules, and
// takes and gives values in their stored form (see ToStored).
class Database {
public:
    static constexpr std::int64_t ANY_SIZE = std::numeric_limits<std::int64_t>::max() - 1;

    Database(std::unique_ptr<Storage> storage, Clock clock);
    ~Database();

    std::int64_t Now() const { return clock(); }

    // Reading. `Get` throws rather than read more than `maxLeaves`.
    Json Get(const Path& path, std::int64_t maxLeaves = ANY_SIZE);
    // The plain value at `path`; null for a parent, however much lies below it.
    Json Leaf(const Path& path);
    bool Exists(const Path& path);
    // The keys of the children that `query` picks, in ascending order. An index only holds what
    // has been committed.
    std::vector<std::string> Keys(const Path& path, const Query& query = {});

    // Writing. Outside `Atomically`, a write is committed by itself. Transactions nest.
    void Set(const Path& path, const Json& stored);
    void Atomically(const std::function<void()>& work);

    // Records read as null when missing or expired; setting null removes.
    Json Record(std::string_view key);
    void SetRecord(std::string_view key, const Json& value,
                   std::int64_t expiresAt = Storage::NEVER);
    void EraseExpiredRecords();
    // Reads in one go the records that the open transaction is about to ask for.
    void PrefetchRecords(std::span<const std::string> keys);
    // Reads in one go the subtrees that `Get`s outside a transaction are about to ask for. They
    // answer from that until the next write, change report or `ForgetPrefetched`.
    void PrefetchTrees(std::span<const Path> paths);
    void ForgetPrefetched();

    // Reports what other processes have changed to `onChanged`.
    void PollForeignChanges();

    // Whether commits wait for the disk, and how far they have come; see `Storage`.
    void WaitForDisk(bool wait) { storage->WaitForDisk(wait); }
    std::uint64_t CommitsMade() const { return storage->CommitsMade(); }
    std::uint64_t CommitsOnDisk(std::chrono::nanoseconds wait) {
        return storage->CommitsOnDisk(wait);
    }

    // Whether the storage can be reached; see `Storage`.
    bool IsConnected() const { return storage->IsConnected(); }
    std::optional<std::string> FailedCommit() const { return storage->FailedCommit(); }
    void Reconnect() { storage->Reconnect(); }
    // From a transaction that the store fails to begin or to commit, until one that writes is
    // committed again.
    WriteOutage& Outage() { return outage; }
    const WriteOutage& Outage() const { return outage; }

    // Called after each commit with the codes of the subtrees that it may have changed. It must not
    // write or throw. Many listeners ask the same then, so the storage is asked each thing only
    // once.
    std::function<void(std::span<const std::string>)> onChanged;

private:
    struct Memory;

    Json ReadTree(const std::string& code, std::int64_t maxLeaves);
    std::vector<std::string> ReadKeys(const Path& path, const Query& query);
    std::vector<std::string> KeysInKeyOrder(const Path& path, const Query& query);
    void Replace(const Path& path, const Json& stored);
    void CollectLeaves(const Path& path, const Json& stored, std::vector<LeafRow>& leaves);
    void Transact(const std::function<void()>& work);
    void Report(std::span<const std::string> changedCodes);

    std::unique_ptr<Storage> storage;
    Clock clock;
    Draft draft;
    bool inTransaction = false;
    bool isReporting = false;
    std::unique_ptr<Memory> memory;
    WriteOutage outage;
};

}  // namespace backend
