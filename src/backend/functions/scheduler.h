#pragma once

#include "backend/options.h"

#include <map>
#include <string_view>

namespace backend {

class Database;

// Starts the jobs when they are due. A run and the note of its time are one transaction, so of
// several processes only one runs a due job, and a failed run leaves no trace.
class Scheduler {
public:
    Scheduler(Backend& backend, Database& database, std::vector<Job> jobs);

    // A job that fails is logged, and tried again a while later.
    void RunDueJobs();
    // Throws if there is no such job, or it fails.
    void RunNow(std::string_view name);

private:
    bool IsDue(const Job& job);
    void Run(const Job& job);

    Backend& backend;
    Database& database;
    std::vector<Job> jobs;
    std::map<std::string, std::int64_t> retryTimes;
};

}  // namespace backend
