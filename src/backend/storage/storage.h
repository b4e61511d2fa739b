#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

struct Query;

// Where a leaf stands in an index.
struct IndexEntry {
    std::string index;
    double rank = 0;
};

// What the backend needs of a store: the tree's leaves as JSON texts, sorted by the bytes of their
// path codes, and private records beside them. Other processes may use the same store. Every
// failure is thrown as an `Error`.
class Storage {
public:
    using Visit = std::function<void(std::string_view code, std::string_view text)>;
    static constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();

    virtual ~Storage() = default;

    // Transactions nest. The outermost keeps other writers out, and its commit is durable.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;

    // Leaves. A range includes `from` and excludes `to`.
    virtual void Scan(std::string_view from, std::string_view to, const Visit& visit) = 0;
    virtual std::optional<std::string> FirstCode(std::string_view from, std::string_view to) = 0;
    virtual std::optional<std::string> LastCode(std::string_view from, std::string_view to) = 0;
    // The codes that `query` picks, starting from the end that it keeps; ties go by code.
    virtual std::vector<std::string> Ranked(std::string_view index, const Query& query) = 0;
    virtual void Put(std::string_view code, std::string_view text,
                     const std::optional<IndexEntry>& entry) = 0;
    virtual void Erase(std::string_view from, std::string_view to) = 0;

    // Records: accounts, tokens and bookkeeping, which no path reaches.
    virtual std::optional<std::string> ReadRecord(std::string_view key, std::int64_t now) = 0;
    virtual void WriteRecord(std::string_view key, std::string_view text,
                             std::int64_t expiresAt) = 0;
    virtual void EraseRecord(std::string_view key) = 0;
    virtual void EraseExpiredRecords(std::int64_t now) = 0;

    // The codes of subtrees that other processes may have changed since the last call.
    virtual std::vector<std::string> TakeForeignChanges() = 0;
};

}  // namespace backend
