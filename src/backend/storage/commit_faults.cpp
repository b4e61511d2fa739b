/*
 * Fails commits on cue: the cues leave a count and a deadline under the mutex, and `CheckCommit`
 * reads both and throws if either applies.
 */
#include "backend/storage/commit_faults.h"

#include "backend/error.h"

#include <chrono>

namespace backend {

CommitFaults::CommitFaults(Clock clock) : clock(std::move(clock)) {
    if (!this->clock) {
        this->clock = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
    }
}

void CommitFaults::FailNext(int count) {
    const std::scoped_lock lock(mutex);
    failingCommits += count;
}

void CommitFaults::FailFor(std::int64_t ms) {
    // Read before locking, so that a clock passed in by the caller never runs under the mutex.
    const std::int64_t until = clock() + ms;
    const std::scoped_lock lock(mutex);
    failingUntil = until;
}

void CommitFaults::Heal() {
    const std::scoped_lock lock(mutex);
    failingCommits = 0;
    failingUntil = 0;
}

std::uint64_t CommitFaults::Failed() const {
    const std::scoped_lock lock(mutex);
    return failed;
}

void CheckCommit(CommitFaults* faults) {
    if (!faults) {
        return;
    }
    const std::int64_t now = faults->clock();
    const std::scoped_lock lock(faults->mutex);
    // The deadline goes first and leaves the count alone: after `FailNext(2)` and `FailFor(100)`,
    // commits within the 100 ms fail without using up the two.
    if (now >= faults->failingUntil) {
        if (faults->failingCommits == 0) {
            return;
        }
        --faults->failingCommits;
    }
    ++faults->failed;
    throw Error(ErrorCode::Unavailable, "The database could not commit.");
}

}  // namespace backend
