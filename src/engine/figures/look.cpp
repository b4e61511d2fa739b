/*
 * Converts a look between its text form and its lists of names and colours. The constructor splits
 * the text and hands each word to Wear or Paint, and Text joins the words again.
 */
#include "engine/figures/look.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// A '#' would end a sprite's address, so the text form leaves it out.
bool IsBareHex(std::string_view color) {
    return color.size() == 6 && color.find_first_not_of("0123456789abcdefABCDEF") == color.npos;
}

}  // namespace

Look::Look(std::string_view text) {
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find('+'));
        // The last word has no '+' after it, so the cut is limited to what is left.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        if (const auto equals = word.find('='); equals != word.npos) {
            Paint(word.substr(0, equals), word.substr(equals + 1));
        } else {
            Wear(word);
        }
    }
}

Look& Look::Wear(std::string_view part) {
    if (!part.empty()) {
        names.emplace_back(part);
    }
    return *this;
}

Look& Look::Paint(std::string_view name, std::string_view color) {
    // Bare hex gets its '#' back: "team=2378ea" is stored as "#2378ea", while a name such as
    // "skin*80" stays as it is.
    colors[std::string(name)] = fmt::format("{}{}", IsBareHex(color) ? "#" : "", color);
    return *this;
}

std::string Look::Text() const {
    std::vector<std::string> words = names;
    for (const auto& [name, color] : colors) {
        words.push_back(fmt::format("{}={}", name, color.substr(color.starts_with('#') ? 1 : 0)));
    }
    return fmt::format("{}", fmt::join(words, "+"));
}

std::string Look::Sprite(std::string_view shot) const {
    return Empty() ? "" : fmt::format("image://figure/{}/{}", shot, Text());
}

}  // namespace engine
