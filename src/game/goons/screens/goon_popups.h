#pragma once

#include "game/prelude.h"

// The popups that explain stars and essence.
namespace game::CreatePanel {

Task<> StarUpExplanation();
Task<> EssenceExplanation();
Task<> EssenceInfo(int essenceLevel);

}  // namespace game::CreatePanel
