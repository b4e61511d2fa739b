#pragma once

#include <string>

// Chooses the language of Strings. A language is a document assets/lang/<code>.json.
namespace game::LanguageManager {

// Loads the language of the "Language" preference, or English when there is no such document, and
// gives the code of the one loaded.
std::string Load();

}  // namespace game::LanguageManager
