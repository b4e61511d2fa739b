#pragma once

#include "backend/options.h"
#include "backend/storage/in_flight.h"
#include "backend/storage/writer_thread.h"

#include <atomic>

namespace backend {

// The commits of a store that makes them on a thread of its own. The thread that commits hands over
// what a transaction wrote and goes on with the next one, which reads through it until it is
// committed; one is handed over at a time. All but the making of a commit happens on the thread
// that commits.
class CommitsApart {
public:
    struct Transaction {
        std::shared_ptr<const Changes> changes;     // null if nothing was written
        std::optional<std::int64_t> expiredBefore;  // the records that had expired by then go
        std::vector<std::string> changed;           // the codes that other processes are to hear of
    };
    // Runs on the thread apart; throwing fails the commit.
    using Make = std::function<void(const Transaction&)>;

    // `clock` measures how long commits wait for themselves after a failure; empty: the system's.
    explicit CommitsApart(Make make, Clock clock = {});

    // What a transaction does, as it goes.
    void Begin() { isOpen = true; }
    void Write(std::shared_ptr<const Changes> changes) { pending.changes = std::move(changes); }
    void EraseExpiredRecords(std::int64_t now) { pending.expiredBefore = now; }
    void Rollback() noexcept;
    // Hands the transaction over once the last one is committed. With `wait`, and for a while after
    // a failure, it then waits for the commit too, and fails as a commit made here would.
    void Commit(std::span<const std::string> changed, bool wait);

    // What to read through, while something is being committed.
    const InFlight* Reading() const { return inFlight ? &*inFlight : nullptr; }
    // Waits for what is being committed. Once a commit has failed apart, this and the commits
    // throw until `Recover`: what was read through it may have been sent on.
    void Settle() { Finish(std::chrono::hours(1)); }
    // Whether what is being committed is, after waiting at most `wait`.
    bool Finish(std::chrono::nanoseconds wait);
    // Whether no transaction is open and none is being committed, nor has failed.
    bool IsIdle() noexcept;
    bool HasFailed() const { return writer.Failure().has_value(); }
    std::optional<std::string> Failure() const { return writer.Failure(); }
    // How many commits have been handed over, and how many made.
    std::uint64_t Handed() const { return handed; }
    std::uint64_t Made() const { return made; }
    // After a failure, counts on from the commits made, and waits for each commit for a while, so
    // that a batch that cannot be kept fails alone when it is sent again; each commit that fails
    // meanwhile makes that while last longer.
    void Recover();

private:
    Make make;
    Transaction pending;
    std::optional<InFlight> inFlight;
    bool isOpen = false;
    std::uint64_t handed = 0;
    std::atomic<std::uint64_t> made = 0;
    Clock clock;
    std::int64_t cautiousUntil = 0;  // ms of `clock`
    WriterThread writer;             // last, so that it finishes first
};

}  // namespace backend
