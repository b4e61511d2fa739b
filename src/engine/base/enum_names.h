#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// A table of names beside an enum is written as a function that names each value in a switch with
// no default, so that a value added without a name does not compile (-Werror=switch). After the
// switch it returns an empty name, for numbers that are no value:
//
//     constexpr std::string_view NameOf(Fruit fruit) {
//         switch (fruit) {
//             case Fruit::Apple: return "Apple";
//             case Fruit::Pear: return "Pear";
//         }
//         return {};
//     }
//     inline constexpr auto FRUIT_NAMES = engine::NamesOf<Fruit, NameOf>();  // {"Apple", "Pear"}

// How many values from 0 up have a name.
template <class Enum, std::string_view (*Name)(Enum)>
consteval std::size_t CountOfNamed() {
    std::size_t count = 0;
    while (!Name(static_cast<Enum>(count)).empty()) {
        ++count;
    }
    return count;
}

// The names of the values from 0 up, in their order, for reading them (`DataNode::OneOf`).
template <class Enum, std::string_view (*Name)(Enum)>
consteval auto NamesOf() {
    std::array<std::string_view, CountOfNamed<Enum, Name>()> names;
    for (std::size_t value = 0; value < names.size(); ++value) {
        names[value] = Name(static_cast<Enum>(value));
    }
    return names;
}

}  // namespace engine
