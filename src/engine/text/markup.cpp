/*
 * Turns text with angle-bracket tags into runs that each have one size, colour and link, or stand
 * for one sprite. ParseMarkup cuts the text at each "<" and hands plain pieces and tags to a
 * RunBuilder, whose open tags style the text that follows. A tag that is unknown or has an
 * unreadable value is not an error but stays in the text as written. EscapeMarkup and StripMarkup
 * rely on the same grammar, so a change to the tags must keep all three in step.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"

namespace engine {

namespace {

constexpr float MAX_SIZE = 1000;
constexpr std::uint32_t OPAQUE = 0xff000000;

// The game's own shades, so that a named colour suits the palette.
constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"black", 0x2b1a2f}, {"blue", 0x2f9bee},   {"cyan", 0x4fe3f5},   {"green", 0x58c42c},
    {"grey", 0x93a3c2},  {"orange", 0xff8a24}, {"purple", 0xa64df0}, {"red", 0xee4331},
    {"white", 0xfffdf5}, {"yellow", 0xffe600},
};

// Succeeds only if the whole text is a number: "12px" is refused, and so are an empty text and
// leading spaces. `base` is 16 for hexadecimal and is left out for floats.
template <typename Number, typename... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base...);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

// Gives the colour with alpha in the top byte. Names must match exactly, in lower case, and "red"
// gives 0xffee4331.
std::optional<std::uint32_t> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (value == name) {
            return OPAQUE | rgb;
        }
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    const auto digits = ParseNumber<std::uint32_t>(value.substr(1), 16);
    if (!digits) {
        return std::nullopt;
    }
    // Eight digits have alpha last, which moves to the top: "#11223344" becomes 0x00112233 |
    // 0x44000000, that is 0x44112233.
    return value.size() == 7 ? OPAQUE | *digits : *digits >> 8 | *digits << 24;
}

// A percentage refers to the base size and not to the enclosing tag: with a base of 40, "150%" is
// 60 even inside another size.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.ends_with('%');
    // `relative` counts as 1 here, which cuts off the percent sign.
    const auto number = ParseNumber<float>(value.substr(0, value.size() - relative));
    // Written as a negation so that NaN, which from_chars can read, is refused along with zero and
    // negative sizes.
    if (!number || !(*number > 0)) {
        return std::nullopt;
    }
    return std::min(relative ? baseSize * *number / 100 : *number, MAX_SIZE);
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Collects runs while keeping track of the tags that are open.
class RunBuilder {
public:
    explicit RunBuilder(float baseSize) : baseSize(baseSize) {}

    void AddText(std::string_view text) {
        if (text.empty()) {
            return;
        }
        TextRun run = StyledRun();
        // Text in an unchanged style joins the last run, so tags without effect and literal "<"
        // signs do not split it. A sprite's run takes no text.
        const bool continues = !runs.empty() && !runs.back().sprite &&
                               runs.back().size == run.size && runs.back().color == run.color &&
                               runs.back().link == run.link;
        if (!continues) {
            runs.push_back(std::move(run));
        }
        runs.back().text += text;
    }

    // `tag` is what stands between the angle brackets. False if it means nothing.
    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return ApplyBareTag(tag);
        }
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "size") {
            // Sizes and colours are stacks, so a closing tag brings back the value around it. An
            // unreadable value opens nothing and returns false.
            return Open(sizes, ParseSize(value, baseSize));
        }
        if (name == "color") {
            return Open(colors, ParseColor(value));
        }
        if (name == "link") {
            // Links do not nest: a second one replaces the first, and "/link" leaves none.
            link = value;
            return true;
        }
        return (name == "sprite" || name == "sprite index") && AddSprite(ParseNumber<int>(value));
    }

    std::vector<TextRun> Take() { return std::move(runs); }

private:
    bool ApplyBareTag(std::string_view tag) {
        if (tag == "/size") {
            Close(sizes);
        } else if (tag == "/color") {
            Close(colors);
        } else if (tag == "/link") {
            link.clear();
        } else if (tag == "br") {
            AddText("\n");
        } else if (tag == "lt") {
            AddText("<");
        } else {
            // Bold tags are accepted and dropped, so they neither show up as text nor change the
            // style.
            return tag == "b" || tag == "/b";
        }
        return true;
    }

    bool AddSprite(std::optional<int> index) {
        if (index) {
            // A sprite has a run of its own with the current style and an empty text, which is why
            // StripMarkup leaves no trace of it.
            runs.push_back(StyledRun());
            runs.back().sprite = index;
        }
        return index.has_value();
    }

    TextRun StyledRun() const {
        return {.size = sizes.empty() ? baseSize : sizes.back(),
                .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                .link = link};
    }

    template <typename Value>
    static bool Open(std::vector<Value>& stack, std::optional<Value> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <typename Value>
    static void Close(std::vector<Value>& stack) {
        // A closing tag with nothing open is ignored, but still counts as a tag and is not shown.
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    float baseSize;
    std::vector<float> sizes;
    std::vector<std::uint32_t> colors;
    std::string link;
    std::vector<TextRun> runs;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup, float baseSize) {
    RunBuilder builder(baseSize);
    for (size_t open; (open = markup.find('<')) != std::string_view::npos;) {
        builder.AddText(markup.substr(0, open));
        markup.remove_prefix(open + 1);
        // If another "<" comes before any ">", the first one was plain text. "1 < 2 <b>x"
        // therefore gives the single run "1 < 2 x".
        const size_t close = markup.find_first_of("<>");
        if (close != std::string_view::npos && markup[close] == '>' &&
            builder.ApplyTag(markup.substr(0, close))) {
            markup.remove_prefix(close + 1);
        } else {
            // Only the bracket is added. What follows it is still in `markup` and gets parsed in
            // its turn, so the loop moves on by at least one character each time.
            builder.AddText("<");
        }
    }
    builder.AddText(markup);
    return builder.Take();
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (character == '<') {
            // A ">" needs no escape, as it means something only after "<". "a<b>" becomes
            // "a<lt>b>", which ParseMarkup shows as "a<b>" again.
            escaped += "<lt>";
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    // Any base size would do, since only the text of the runs is used.
    for (const TextRun& run : ParseMarkup(markup, 1)) {
        text += run.text;
    }
    return text;
}

std::string TextSpriteOf(int index) {
    static const FreshlyRead<std::map<int, std::string>> pictures([] {
        std::map<int, std::string> read;
        const DataNode table = DataNode::Load("data/text_sprites.json");
        for (const std::string& key : table.Keys()) {
            int number = 0;
            const auto end = key.data() + key.size();
            const auto parsed = std::from_chars(key.data(), end, number);
            // Both checks are needed: for "12a" from_chars reports success with 12, and only the
            // end pointer shows that something is left.
            table[key].Require(parsed.ec == std::errc() && parsed.ptr == end,
                               "must be keyed by a number");
            read[number] = table[key].Text();
        }
        return read;
    });
    const auto found = pictures.Get().find(index);
    // An index that the table lacks gives an empty string.
    return found == pictures.Get().end() ? std::string() : found->second;
}

}  // namespace engine
