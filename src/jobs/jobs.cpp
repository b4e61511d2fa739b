/*
 * Lists the jobs for the scheduler: rankings every day, club pairing every second day.
 */
#include "jobs/jobs.h"

#include "backend/durations.h"

namespace jobs {

std::vector<backend::Job> All() {
    return {{"rank-lists", backend::DAY_MS, LoadLeaderboards},
            {"pair-clubs", 2 * backend::DAY_MS, PairClubs}};
}

}  // namespace jobs
