#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one style, or one inline picture.
struct TextRun {
    std::string text;
    std::optional<int> sprite;  // An index of assets/data/text_sprites.json; `text` is then empty.
    float size = 0;
    std::optional<std::uint32_t> color;  // 0xAARRGGBB; none means the label's own colour.
    std::string link;

    bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs. The tags are <size=N>, <size=N%> (of `baseSize`),
// <color=#RRGGBB[AA]>, <color=name>, <link=id>, their closing forms, <sprite=N>,
// <sprite index=N>, <br>, <lt> (a plain "<") and <b>, which changes nothing as all lettering is
// heavy. A tag left open lasts to the end, and whatever is not a tag is ordinary text.
std::vector<TextRun> ParseMarkup(std::string_view markup, float baseSize);

// The picture of a <sprite=N> tag, from assets/data/text_sprites.json; empty for an unknown one.
std::string TextSpriteOf(int index);

// Makes text that a player typed safe to show: none of it will be read as a tag.
std::string EscapeMarkup(std::string_view text);

// The text as it reads on screen, without tags or pictures.
std::string StripMarkup(std::string_view markup);

}  // namespace engine
