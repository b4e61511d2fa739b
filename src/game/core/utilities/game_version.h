#pragma once

#include <string>

namespace game::GameVersion {

// The "buildNumber" setting.
const std::string& BuildNumber();

// Production builds hide the developers' tools.
bool IsProduction();

}  // namespace game::GameVersion
