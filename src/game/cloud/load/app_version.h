#pragma once

#include <string_view>

namespace game {

// The version of this app, such as "1.4.0".
std::string_view AppVersion();

// Compares dotted numbers, so 1.9 is older than 1.10. A part that is missing counts as 0.
bool IsOlderVersion(std::string_view version, std::string_view than);

}  // namespace game
