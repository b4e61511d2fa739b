#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace backend {

// Allows each key a number of attempts in a window of time. The empty key is never limited.
class RateLimit {
public:
    RateLimit(int allowed, std::int64_t windowMs) : allowed(allowed), windowMs(windowMs) {}

    // Counts an attempt, and throws if it is one too many.
    void Attempt(const std::string& key, std::int64_t now);
    void Forgive(const std::string& key) { attempts.erase(key); }

private:
    int allowed;
    std::int64_t windowMs;
    std::int64_t windowStart = 0;
    std::unordered_map<std::string, int> attempts;
};

}  // namespace backend
