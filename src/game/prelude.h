#pragma once

#include <fmt/core.h>

#include "engine/engine.h"

// The game speaks of components, tasks and widgets on every line, so it does without the prefix.
namespace game {
using namespace engine;
}
