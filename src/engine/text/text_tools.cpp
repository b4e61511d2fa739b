/*
 * Counts and cuts UTF-8 text by its bytes, while case changes and dictionary comparison go to the
 * current host.
 */
#include "engine/text/text_tools.h"

#include <algorithm>

#include "engine/platform/host.h"

namespace engine {
namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

// UTF-8 continuation bytes look like 10xxxxxx, so any other byte begins a code point: the two
// bytes of "é" count once.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

}  // namespace

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// With a count of 2, "aéb" brings `count` to 0 at "é" and below 0 at "b", where the cut falls, so
// no character is split.
std::string FirstCharacters(std::string_view text, int count) {
    const auto end = std::ranges::find_if(
        text, [&count](char byte) { return StartsCharacter(byte) && --count < 0; });
    return {text.begin(), end};
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) {
        return "";
    }
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::string ToUpper(std::string_view text) {
    return Host::Current().ChangeCase(text, true);
}

std::string ToLower(std::string_view text) {
    return Host::Current().ChangeCase(text, false);
}

// The search resumes behind the inserted text, so replacing "a" with "aa" ends.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != text.npos && !from.empty();
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

int CompareLinguistically(std::string_view a, std::string_view b) {
    return Host::Current().CompareText(a, b);
}

}  // namespace engine
