#pragma once

#include "backend/storage/commits_apart.h"
#include "backend/storage/storage.h"

namespace backend {

// A store that may commit apart. It reads what is committed with its own statements, and this
// reads through what is being committed on top of that, so that every store does so alike.
class StorageApart : public Storage {
public:
    void Scan(const CodeRange& range, std::int64_t limit, const Visit& visit) final;
    std::optional<std::string> FirstCode(const CodeRange& range) final;
    std::optional<std::string> LastCode(const CodeRange& range) final;
    // An index holds what has been committed, so what is being committed is waited for.
    std::vector<std::string> Ranked(std::string_view index, const Query& query) final;
    void ReadRecords(std::span<const std::string> keys, std::int64_t now, const Visit& visit) final;

    void Write(std::shared_ptr<const Changes> changes) final;
    std::uint64_t CommitsMade() const final;

protected:
    // The commits made apart; null while the store commits where it runs. It holds them itself,
    // as its last member, so that they finish before its connections go.
    virtual CommitsApart* Apart() const = 0;
    // What is being committed, if anything.
    const InFlight* Committing() const;

    // What is committed, as the calls of `Storage`.
    virtual void ScanStored(const CodeRange& range, std::int64_t limit, const Visit& visit) = 0;
    virtual std::optional<std::string> FirstStored(const CodeRange& range) = 0;
    virtual std::optional<std::string> LastStored(const CodeRange& range) = 0;
    virtual std::vector<std::string> RankedStored(std::string_view index, const Query& query) = 0;
    virtual void ReadStoredRecords(std::span<const std::string> keys, std::int64_t now,
                                   const Visit& visit) = 0;
};

}  // namespace backend
