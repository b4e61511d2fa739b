#include "backend/storage/write_outage.h"

#include <spdlog/spdlog.h>

namespace backend {

void WriteOutage::Failed(std::string_view reason) {
    if (since) {
        return;
    }
    since = Clock::now();
    nextProbe = *since + PROBE_INTERVAL;
    refused = 0;
    spdlog::error("The database refuses writes: {}", reason);
}

void WriteOutage::Made() {
    if (!since) {
        return;
    }
    const std::chrono::duration<double> lasted = Clock::now() - *since;
    spdlog::info("The database takes writes again after {:.1f} s; requests refused meanwhile: {}",
                 lasted.count(), refused);
    since.reset();
}

bool WriteOutage::Refused() {
    if (since) {
        ++refused;
    }
    return since.has_value();
}

bool WriteOutage::IsDueForProbe() {
    if (!since || Clock::now() < nextProbe) {
        return false;
    }
    nextProbe = Clock::now() + PROBE_INTERVAL;
    return true;
}

}  // namespace backend
