/*
 * Converts colours between hex text and float channels, and blends them.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

#include "engine/base/errors.h"
#include "engine/math/numbers.h"

namespace engine {

Color Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so front() is not reached for empty text. Comparing the end
    // pointer rejects text with a stray character among the digits.
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw Error(fmt::format("\"{}\" is not a colour such as \"#ff8a24\"", text));
    }
    if (!hasAlpha) {
        // Appends an opaque alpha, so both forms share one layout: "#ff8a24" becomes ff8a24ff,
        // with red in the top byte.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Mix(Color from, Color to, float share) {
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share),
            Lerp(from.a, to.a, share)};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; alpha is dropped.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

}  // namespace engine
