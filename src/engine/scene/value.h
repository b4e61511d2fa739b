/*
 * Wraps whatever passes between components and templates in one variant. The constructors are
 * implicit and fold many C++ types into few kinds: numbers and enumerations become double, and
 * vectors become a List. As() goes the other way and casts a number to the numeric type asked for,
 * but it does not convert between kinds, so a text is not read as a number.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/numbers.h"

namespace engine {

class Object;
class View;

// What crosses between a component and its template: a property, an argument or a result.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;
    using Content = std::variant<std::monostate, bool, double, std::string, Color, Vec2, Vec3, List,
                                 Record, View*>;

    Value() = default;
    Value(bool flag) : content(flag) {}
    // Without this a string literal would become a bool, since the language prefers a pointer's
    // built-in conversion to one through a class.
    Value(const char* text) : content(std::string(text)) {}
    Value(std::string_view text) : content(std::string(text)) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(Color color) : content(color) {}
    Value(Vec2 point) : content(point) {}
    Value(Vec3 point) : content(point) {}
    Value(List list) : content(std::move(list)) {}
    Value(Record record) : content(std::move(record)) {}
    Value(View* view) : content(view) {}
    Value(const Object& object);

    // A double holds whole numbers exactly only up to 2^53. A bool still takes its own
    // constructor, as a plain function wins over an equally good template.
    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> Value(Number number)
        : content(static_cast<double>(number)) {}

    template <class Item>
    Value(const std::vector<Item>& items) : content(List(items.begin(), items.end())) {}

    // T is a bool, number, enumeration, std::string, Color, Vec2, Vec3, Object, List or Record.
    // Throws an Error when the value is of another kind.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Object>) {
            // Nothing and a null view both hand T::Of a null pointer. Object is only declared
            // here, so the call goes through T, which is looked up when As is used.
            return T::Of(std::holds_alternative<std::monostate>(content) ? nullptr
                                                                         : Exactly<View*>());
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(Exactly<double>());
        } else if constexpr (std::is_enum_v<T> ||
                             (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
            return static_cast<T>(ToInt64(Exactly<double>()));
        } else {
            return Exactly<T>();
        }
    }

    const Content& Raw() const { return content; }

private:
    template <class T>
    const T& Exactly() const {
        if (const T* held = std::get_if<T>(&content)) {
            return *held;
        }
        ThrowWrongKind();
    }

    [[noreturn]] void ThrowWrongKind() const;

    Content content;
};

}  // namespace engine
