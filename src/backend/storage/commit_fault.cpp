/*
 * Follows one outage of the database's writes at a time. The first failure sets `since` and the
 * next success clears it, so an outage is logged once at its start and once at its end, however
 * many commits fail between.
 */
#include "backend/storage/commit_fault.h"

#include <spdlog/spdlog.h>

namespace backend {

void CommitFault::Failed(std::string_view reason) {
    if (since) {
        return;
    }
    since = Clock::now();
    nextProbe = *since + PROBE_INTERVAL;
    refused = 0;
    spdlog::error("The database refuses writes: {}", reason);
}

void CommitFault::Made() {
    if (!since) {
        return;
    }
    const std::chrono::duration<double> lasted = Clock::now() - *since;
    spdlog::info("The database takes writes again after {:.1f} s; requests refused meanwhile: {}",
                 lasted.count(), refused);
    since.reset();
}

bool CommitFault::Refused() {
    if (since) {
        ++refused;
    }
    return since.has_value();
}

// Answering true also books the next probe, so further calls within the interval get false.
bool CommitFault::IsDueForProbe() {
    if (!since || Clock::now() < nextProbe) {
        return false;
    }
    nextProbe = Clock::now() + PROBE_INTERVAL;
    return true;
}

}  // namespace backend
