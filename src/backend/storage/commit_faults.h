#pragma once

#include "backend/options.h"

#include <cstdint>
#include <mutex>

namespace backend {

// Commits that fail on cue, as a full disk or a database that refuses them would fail them: for the
// tests and the scenario driver, through `Options::commitFaults`. Every store asks it just before
// each commit, on whichever thread makes the commit. One that it fails is rolled back and fails as
// any failed commit of that store does: at once with `Error(ErrorCode::Unavailable)`, or, for a
// commit made apart, as such a commit fails (see `CommitsApart`). It may be cued from any thread.
class CommitFaults {
public:
    // Measures `FailFor`, in milliseconds; empty: the system's clock. It is read on the thread
    // that commits.
    explicit CommitFaults(Clock clock = {});

    // The next `count` commits fail.
    void FailNext(int count);
    // Every commit fails for `ms` from now.
    void FailFor(std::int64_t ms);
    // Commits go through again.
    void Heal();
    // How many commits it has failed.
    std::uint64_t Failed() const;

private:
    friend void CheckCommit(CommitFaults* faults);

    Clock clock;
    mutable std::mutex mutex;
    int failingCommits = 0;
    std::int64_t failingUntil = 0;
    std::uint64_t failed = 0;
};

// For the stores: throws if `faults`, when there are any, fail the commit about to be made.
void CheckCommit(CommitFaults* faults);

}  // namespace backend
