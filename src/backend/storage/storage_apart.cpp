/*
 * Routes the calls of a store that may commit on another thread. While transactions are in flight,
 * most reads go to the `InFlight` view, together with a callback that fetches stored rows;
 * otherwise the store is read directly. Writes go to `CommitsApart` if there is one, and else
 * straight to the database.
 */
#include "backend/storage/storage_apart.h"

namespace backend {

const InFlight* StorageApart::Committing() const {
    const CommitsApart* apart = Apart();
    // Null in two cases, when the store does not commit apart and when nothing in flight has to be
    // read through; callers treat both alike.
    return apart ? apart->Reading() : nullptr;
}

void StorageApart::Scan(const CodeRange& range, std::int64_t limit, const Visit& visit) {
    const auto stored = [this](const CodeRange& in, std::int64_t most, const Visit& each) {
        ScanStored(in, most, each);
    };
    if (const InFlight* inFlight = Committing()) {
        inFlight->Scan(range, limit, visit, stored);
    } else {
        stored(range, limit, visit);
    }
}

std::optional<std::string> StorageApart::FirstCode(const CodeRange& range) {
    const auto stored = [this](const CodeRange& in) { return FirstStored(in); };
    const InFlight* inFlight = Committing();
    return inFlight ? inFlight->FirstCode(range, stored) : stored(range);
}

std::optional<std::string> StorageApart::LastCode(const CodeRange& range) {
    const auto stored = [this](const CodeRange& in) { return LastStored(in); };
    const InFlight* inFlight = Committing();
    return inFlight ? inFlight->LastCode(range, stored) : stored(range);
}

std::vector<std::string> StorageApart::Ranked(std::string_view index, const Query& query) {
    // Ranks are not read through what is in flight, so those commits are settled first and the
    // query then finds them in the stored index.
    if (Committing()) {
        Apart()->Settle();
    }
    return RankedStored(index, query);
}

void StorageApart::ReadRecords(std::span<const std::string> keys, std::int64_t now,
                               const Visit& visit) {
    const auto stored = [this](std::span<const std::string> some, std::int64_t at,
                               const Visit& each) { ReadStoredRecords(some, at, each); };
    if (const InFlight* inFlight = Committing()) {
        inFlight->ReadRecords(keys, now, visit, stored);
    } else {
        stored(keys, now, visit);
    }
}

void StorageApart::Write(std::shared_ptr<const Changes> changes) {
    if (CommitsApart* apart = Apart()) {
        apart->Write(std::move(changes));
    } else {
        Storage::Write(std::move(changes));
    }
}

std::uint64_t StorageApart::CommitsMade() const {
    const CommitsApart* apart = Apart();
    // Without a thread apart nothing is counted, and zero matches what
    // `SqliteStorage::CommitsOnDisk` returns then.
    return apart ? apart->Handed() : 0;
}

}  // namespace backend
