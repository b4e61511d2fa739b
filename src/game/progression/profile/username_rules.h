#pragma once

#include <string_view>

namespace game {

enum class UsernameFault { None, WrongLength, WrongCharacters };

// What keeps a text from being a player's name, whoever else may hold it.
UsernameFault FaultOfUsername(std::string_view name);

}  // namespace game
