#pragma once

#include <string>
#include <string_view>

namespace engine {

// An sRGB colour; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#rrggbb" or "#rrggbbaa"; throws an Error for anything else.
    static Color FromHex(std::string_view text);
    static Color Mix(Color from, Color to, float share);

    // "#rrggbb", as markup takes it.
    std::string ToHex() const;

    bool operator==(const Color&) const = default;
};

}  // namespace engine
