#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

// Makes keys for new children without asking the backend: the time, a count within that
// millisecond, and a tag that no other client has. Each key sorts after the one before it.
class PushKeys {
public:
    std::string Next(std::int64_t nowMs, std::string_view clientName);

private:
    std::int64_t lastMs = 0;
    std::uint32_t count = 0;
};

}  // namespace services
