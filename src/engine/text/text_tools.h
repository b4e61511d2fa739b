#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8; these count and compare them as a reader would.
namespace engine {

int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

std::string Trimmed(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Dictionary order, lower case before upper on a tie: below 0 when `a` comes first.
int CompareLinguistically(std::string_view a, std::string_view b);

}  // namespace engine
