/*
 * Lengths of time in milliseconds, the larger built from the smaller.
 */
#pragma once

#include <cstdint>

namespace backend {

constexpr std::int64_t MINUTE_MS = 60'000;
constexpr std::int64_t HOUR_MS = 60 * MINUTE_MS;
constexpr std::int64_t DAY_MS = 24 * HOUR_MS;

}  // namespace backend
