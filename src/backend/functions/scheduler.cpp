/*
 * Decides by last-run times kept as database records which jobs to start. RunDueJobs asks IsDue
 * before the transaction, to spare an idle job one, and again inside it. RunNow does not ask, but
 * both end in Run.
 */
#include "backend/functions/scheduler.h"

#include "backend/durations.h"
#include "backend/error.h"
#include "backend/tree/database.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr std::int64_t RETRY_AFTER_MS = 10 * MINUTE_MS;

std::string LastRunKey(const Job& job) {
    return "job/" + job.name;
}

}  // namespace

Scheduler::Scheduler(Backend& backend, Database& database, std::vector<Job> jobs)
    : backend(backend), database(database), jobs(std::move(jobs)) {}

void Scheduler::RunDueJobs() {
    for (const Job& job : jobs) {
        // A job that has not failed gets 0 from the map, and so is not held back.
        if (database.Now() < retryTimes[job.name] || !IsDue(job)) {
            continue;
        }
        try {
            database.Atomically([&] {
                // Another process may have run it while we waited for the transaction.
                if (IsDue(job)) {
                    Run(job);
                }
            });
        } catch (const std::exception& error) {
            spdlog::error("The job {} failed: {}", job.name, error.what());
            // Kept in this object alone, so the pause does not bind other processes.
            retryTimes[job.name] = database.Now() + RETRY_AFTER_MS;
        }
    }
}

void Scheduler::RunNow(std::string_view name) {
    const auto job = std::ranges::find(jobs, name, &Job::name);
    if (job == jobs.end()) {
        throw Error(ErrorCode::Invalid, fmt::format("There is no job named \"{}\".", name));
    }
    // Ignores the interval and any retry pause, yet notes the time, so the next regular run counts
    // from here.
    database.Atomically([&] { Run(*job); });
}

bool Scheduler::IsDue(const Job& job) {
    const auto lastRun = IntegerOf(database.Record(LastRunKey(job)));
    return !lastRun || database.Now() - *lastRun >= job.intervalMs;
}

void Scheduler::Run(const Job& job) {
    job.run(backend);
    // Reached only if the job did not throw; a failed job stays due.
    database.SetRecord(LastRunKey(job), database.Now());
}

}  // namespace backend
