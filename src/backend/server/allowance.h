#pragma once

#include <algorithm>
#include <chrono>

namespace backend {

// One connection's share of the server. Whatever it does is charged as a length of time, which the
// clock pays off; when it owes more than a burst's worth, it is not listened to for a while.
class Allowance {
public:
    using Clock = std::chrono::steady_clock;

    explicit Allowance(int requestsPerSecond) : requestCost(SECOND / requestsPerSecond) {}

    void ChargeRequest() { Charge(requestCost); }
    void ChargeBytes(std::int64_t bytes) { Charge(SECOND * bytes / BYTES_PER_SECOND); }
    void ChargeWork(Clock::duration spent) { Charge(spent * 100 / WORK_PERCENT); }

    Clock::time_point NextTurn() const { return paidOffAt - BURST; }

private:
    static constexpr Clock::duration SECOND = std::chrono::seconds(1);
    static constexpr Clock::duration BURST = 10 * SECOND;
    static constexpr std::int64_t BYTES_PER_SECOND = 4 * 1024 * 1024;
    static constexpr int WORK_PERCENT = 20;

    void Charge(Clock::duration cost) { paidOffAt = std::max(paidOffAt, Clock::now()) + cost; }

    Clock::duration requestCost;
    Clock::time_point paidOffAt;
};

}  // namespace backend
