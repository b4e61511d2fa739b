#pragma once

#include <string>

// The small texts on cards and counters, as markup.
namespace game {

std::string LevelText(int level);

// Copies on a card: nothing for one, and "X9+" for more than ten.
std::string CopiesText(int count);

// Duplicate cards in stock, up to "X99+".
std::string DuplicatesText(int count);

}  // namespace game
