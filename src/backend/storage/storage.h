#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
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

struct LeafRow {
    std::string code;
    std::string text;
    std::optional<IndexEntry> entry;
};

struct RecordRow {
    std::string key;
    std::string text;  // empty: there is no such record
    std::int64_t expiresAt = 0;
};

// Includes `from` and excludes `to`.
struct CodeRange {
    std::string from;
    std::string to;
};

// All that a transaction writes, each list in the order of codes. What was stored in a cleared
// subtree, or as a leaf at one of the parents, gives way to the leaves, which all lie in cleared
// subtrees.
struct Changes {
    std::vector<std::string> cleared;  // none lies within another
    std::vector<std::string> parents;  // that lie in no cleared subtree
    std::vector<LeafRow> leaves;
    std::vector<std::size_t> atCleared;  // the places of the leaves that are at a cleared code
    std::vector<RecordRow> records;
};

// What the backend needs of a store: the tree's leaves as JSON texts, sorted by the bytes of their
// path codes, and private records beside them. It takes rows in bulk, as each call may be a trip
// over the network. Other processes may use the same store. Every failure is thrown as an `Error`.
class Storage {
public:
    using Visit = std::function<void(std::string_view key, std::string_view text)>;
    static constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();

    virtual ~Storage() = default;

    // A transaction keeps other writers out, and its commit is durable. `changed` holds the codes
    // of the subtrees that other processes are to be told of.
    virtual void Begin() = 0;
    virtual void Commit(std::span<const std::string> changed) = 0;
    virtual void Rollback() noexcept = 0;

    // A store may wait for the disk on a thread of its own. While it is told not to wait, its
    // commits can be read at once, and reach the disk afterwards, in the order made. A commit made
    // while it waits (as it does unless told otherwise) is on disk, with all before it, when it
    // returns. Other stores always wait, and count nothing.
    virtual void WaitForDisk(bool) {}
    virtual std::uint64_t CommitsMade() const { return 0; }
    // How many commits are on disk, after waiting at most `wait` for all that have been made.
    // Throws once a wait for the disk has failed; the store is then no longer connected.
    virtual std::uint64_t CommitsOnDisk(std::chrono::nanoseconds /*wait*/) { return CommitsMade(); }

    // Reading leaves
    virtual void Scan(const CodeRange& range, std::int64_t limit, const Visit& visit) = 0;
    // Scans each range, and tells `visit` which one a leaf is of.
    using VisitOf =
        std::function<void(std::size_t range, std::string_view key, std::string_view text)>;
    virtual void ScanEach(std::span<const CodeRange> ranges, std::int64_t limit,
                          const VisitOf& visit) {
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            Scan(ranges[i], limit,
                 [&](std::string_view key, std::string_view text) { visit(i, key, text); });
        }
    }
    virtual std::optional<std::string> FirstCode(const CodeRange& range) = 0;
    virtual std::optional<std::string> LastCode(const CodeRange& range) = 0;
    // The codes that `query` picks, starting from the end that it keeps; ties go by code.
    virtual std::vector<std::string> Ranked(std::string_view index, const Query& query) = 0;

    // Writes what a transaction changed, by default with the calls below. A store may keep hold of
    // `changes` while it writes them on a thread of its own.
    virtual void Write(std::shared_ptr<const Changes> changes);

    // Writing leaves. `Update` only changes those that exist, and tells which did.
    virtual std::vector<bool> Update(std::span<const LeafRow> leaves) = 0;
    virtual void Insert(std::span<const LeafRow> leaves) = 0;
    virtual void Erase(std::span<const CodeRange> ranges) = 0;

    // Records: accounts, tokens and bookkeeping, which no path reaches.
    virtual void ReadRecords(std::span<const std::string> keys, std::int64_t now,
                             const Visit& visit) = 0;
    virtual void WriteRecords(std::span<const RecordRow> records) = 0;
    virtual void EraseExpiredRecords(std::int64_t now) = 0;

    // The codes of subtrees that other processes may have changed since the last call.
    virtual std::vector<std::string> TakeForeignChanges() = 0;

    // A store on the network can be lost. Every call then fails until `Reconnect` has worked.
    virtual bool IsConnected() const { return true; }
    // While it is not: why a commit failed, when that is all that is wrong and the database is
    // still there.
    virtual std::optional<std::string> FailedCommit() const { return std::nullopt; }
    virtual void Reconnect() {}
};

}  // namespace backend
