#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace backend {

// A store that fails its commits: a full disk, a lock that another process keeps, a database that
// raises at each commit. It refuses every write until one goes through again, so it is logged once
// as it starts, and once as it ends with how many requests it refused meanwhile.
class WriteOutage {
public:
    using Clock = std::chrono::steady_clock;

    void Failed(std::string_view reason);
    // A commit that wrote something went through.
    void Made();
    bool IsOn() const { return since.has_value(); }

    // Counts a request that failed while it is on, and tells whether it did.
    bool Refused();

    // While it is on, whether to try a write of one's own to see if it has ended: once a second.
    bool IsDueForProbe();

private:
    static constexpr auto PROBE_INTERVAL = std::chrono::seconds(1);

    std::optional<Clock::time_point> since;
    Clock::time_point nextProbe;
    std::uint64_t refused = 0;
};

}  // namespace backend
