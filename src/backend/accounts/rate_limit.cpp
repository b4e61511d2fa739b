/*
 * Counts attempts in one window shared by all keys: the first call after it ends, or after the
 * clock steps back, clears every count.
 */
#include "backend/accounts/rate_limit.h"

#include "backend/error.h"

namespace backend {

void RateLimit::Attempt(const std::string& key, std::int64_t now) {
    if (now < windowStart || now - windowStart >= windowMs) {
        windowStart = now;
        attempts.clear();
    }
    if (key.empty()) {
        return;
    }
    int& made = attempts[key];
    if (made == allowed) {
        throw Error(ErrorCode::RateLimited, "Too many attempts. Try again later.");
    }
    ++made;
}

}  // namespace backend
