#include "services/database/push_keys.h"

#include <functional>

namespace services {
namespace {

// In ascending byte order, so that keys sort as their numbers do.
constexpr std::string_view DIGITS =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int TIME_DIGITS = 8;
constexpr int COUNT_DIGITS = 2;
constexpr int TAG_DIGITS = 9;
constexpr std::uint32_t KEYS_PER_MS = DIGITS.size() * DIGITS.size();

std::string Encode(std::uint64_t number, int width) {
    std::string text(width, DIGITS.front());
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
        *digit = DIGITS[number % DIGITS.size()];
        number /= DIGITS.size();
    }
    return text;
}

}  // namespace

std::string PushKeys::Next(std::int64_t nowMs, std::string_view clientName) {
    if (nowMs > lastMs) {
        lastMs = nowMs;
        count = 0;
    } else if (++count == KEYS_PER_MS) {
        ++lastMs;
        count = 0;
    }
    // The leading letter keeps a key from ever reading as an integer.
    return "k" + Encode(lastMs, TIME_DIGITS) + Encode(count, COUNT_DIGITS) +
           Encode(std::hash<std::string_view>()(clientName), TAG_DIGITS);
}

}  // namespace services
