/*
 * Checks the tables built at compile time from a function that names an enum's values, where an
 * empty name means that a value has none.
 */
#include "engine/base/enum_names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Fruit { Apple, Pear, Plum };

constexpr std::string_view NameOf(Fruit fruit) {
    switch (fruit) {
        case Fruit::Apple:
            return "Apple";
        case Fruit::Pear:
            return "Pear";
        case Fruit::Plum:
            return "Plum";
    }
    // Reached only by a number that is no enumerator.
    return {};
}

// Only the first two have a word of their own.
constexpr std::string_view ShortNameOf(Fruit fruit) {
    switch (fruit) {
        case Fruit::Apple:
            return "A";
        case Fruit::Pear:
            return "P";
        case Fruit::Plum:
            return {};
    }
    return {};
}

TEST(EnumNames, TheTableHoldsEveryNamedValueInItsOrder) {
    constexpr auto names = NamesOf<Fruit, NameOf>();
    static_assert(names.size() == 3);
    EXPECT_EQ(names[0], "Apple");
    EXPECT_EQ(names[1], "Pear");
    EXPECT_EQ(names[2], "Plum");
    // Plum's empty word is not counted, which leaves Apple and Pear.
    static_assert(CountOfNamed<Fruit, ShortNameOf>() == 2);
}

}  // namespace
}  // namespace engine
