#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a figure or a prop is made of: names from assets/models, and colours to paint them in.
// As text, which templates and sprite addresses use, it reads "bigMo+item.bat+team=2378ea".
class Look {
public:
    using Colors = std::map<std::string, std::string>;

    Look() = default;
    explicit Look(std::string_view text);

    // Adds a part, which replaces whatever was in its slot.
    Look& Wear(std::string_view part);
    // `color` is "#rrggbb" or the name of another colour.
    Look& Paint(std::string_view name, std::string_view color);

    bool Empty() const { return names.empty(); }
    const std::vector<std::string>& Names() const { return names; }
    const Colors& Paints() const { return colors; }
    std::string Text() const;

    // Addresses for the `sprite` of an image: head and shoulders, and an item alone.
    std::string Portrait() const { return Sprite("portrait"); }
    std::string Icon() const { return Sprite("icon"); }

    bool operator==(const Look&) const = default;

private:
    std::string Sprite(std::string_view shot) const;

    std::vector<std::string> names;
    Colors colors;
};

}  // namespace engine
