#pragma once

#include <string>

namespace game::GameVersion {

// Only torchtown-dev calls this, so no setting brings the cheats into a player's game.
void MarkAsDevelopmentBuild();

// The "buildNumber" setting; a development build has a number of its own.
const std::string& BuildNumber();

// Production builds hide the developers' tools.
bool IsProduction();

}  // namespace game::GameVersion
