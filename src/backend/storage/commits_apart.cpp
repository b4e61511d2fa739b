/*
 * Gathers a transaction in `pending`, and on `Commit` hands it to the writer thread once the one
 * before has settled. `inFlight` keeps its changes readable until the writer is found to be done.
 * A failure that `Finish` meets stays and makes later calls throw until `Recover`, while one that
 * `Commit` itself waited for is thrown once and forgotten.
 */
#include "backend/storage/commits_apart.h"

#include "backend/error.h"

namespace backend {
namespace {

// A game sends a batch that was not stored again within a minute, so this much after the last
// failure the batch at fault has come again, and failed alone, if it is going to fail for ever.
constexpr std::int64_t CAUTION_AFTER_FAILURE_MS = 120'000;

bool IsEmpty(const CommitsApart::Transaction& transaction) {
    const Changes* changes = transaction.changes.get();
    return !transaction.expiredBefore &&
           (!changes || (changes->cleared.empty() && changes->parents.empty() &&
                         changes->leaves.empty() && changes->records.empty()));
}

}  // namespace

CommitsApart::CommitsApart(Make make, Clock clock)
    : make(std::move(make)), clock(std::move(clock)) {
    if (!this->clock) {
        this->clock = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

void CommitsApart::Rollback() noexcept {
    pending = {};
    isOpen = false;
}

void CommitsApart::Commit(std::span<const std::string> changed, bool wait) {
    // Throws if the last commit failed, before `pending` is taken; `Rollback` or `Recover` then
    // clears it.
    Settle();
    Transaction transaction = std::exchange(pending, {});
    isOpen = false;
    // An empty transaction is neither handed over nor counted, and its `changed` codes are dropped
    // with it.
    if (!IsEmpty(transaction)) {
        transaction.changed.assign(changed.begin(), changed.end());
        if (transaction.changes) {
            inFlight.emplace(transaction.changes);
        }
        ++handed;
        writer.Hand([this, transaction = std::move(transaction)] {
            make(transaction);
            ++made;
        });
    }
    const bool cautious = clock() < cautiousUntil;
    if (wait || cautious) {
        writer.Finish(std::chrono::hours(1));
        inFlight.reset();
        if (const auto failure = writer.Failure()) {
            // This thread waited, so it has read nothing through the failed commit and can go on
            // without `Recover`. Taking the commit off `handed` keeps that count level with
            // `made`.
            writer.Forget();
            --handed;
            if (cautious) {
                cautiousUntil = clock() + CAUTION_AFTER_FAILURE_MS;
            }
            throw Error(ErrorCode::Unavailable, *failure);
        }
    }
}

bool CommitsApart::Finish(std::chrono::nanoseconds wait) {
    if (!writer.Finish(wait)) {
        return false;
    }
    inFlight.reset();
    if (writer.Failure()) {
        throw Error(ErrorCode::Unavailable, "A commit failed; what was read through it is lost.");
    }
    return true;
}

bool CommitsApart::IsIdle() noexcept {
    if (isOpen || !writer.Finish({}) || writer.Failure()) {
        return false;
    }
    inFlight.reset();
    return true;
}

void CommitsApart::Recover() {
    // Comes first, so that a commit still under way is counted in `made` before `handed` is set
    // from it.
    writer.Finish(std::chrono::hours(1));
    writer.Forget();
    inFlight.reset();
    pending = {};
    isOpen = false;
    handed = made;
    cautiousUntil = clock() + CAUTION_AFTER_FAILURE_MS;
}

}  // namespace backend
