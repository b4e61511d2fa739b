#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// A stored record is a plain struct with one function that names its fields, for both directions:
//
//     void MapFields(FieldMapper& map, FightScore& score) {
//         map("won", score.won);
//         map("lost", score.lost);
//     }
//
// Reading takes what other versions and other clients may have stored: numbers as text, and lists
// as objects with numbered keys. A field that is absent keeps the value it had.

namespace game {

// What a read does with a value that cannot be converted to its field's type.
enum class BadValue { KeepDefault, Throw };

// Carries fields to or from JSON: bools, numbers, texts, enumerations, records and lists of these.
class FieldMapper {
public:
    using Root = std::function<void(FieldMapper&)>;

    static std::string Write(const Root& root);
    static void Read(std::string_view json, BadValue badValue, const Root& root);

    template <class T>
    void operator()(std::string_view key, T& field) {
        Field(key, [&](FieldMapper& child) { child.Map(field); });
    }

    void Map(bool& value);
    void Map(int& value);
    void Map(std::int64_t& value);
    void Map(float& value);
    void Map(double& value);
    void Map(std::string& value);

    template <class T>
    void Map(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Map(number);
            value = static_cast<T>(number);
        } else {
            MapFields(*this, value);
        }
    }

    template <class T>
    void Map(std::vector<T>& list) {
        list.resize(ListLength(list.size()));
        Elements(list.size(), [&](FieldMapper& child, std::size_t i) { child.Map(list[i]); });
    }

    template <class T, std::size_t N>
    void Map(std::array<T, N>& list) {
        Elements(N, [&](FieldMapper& child, std::size_t i) { child.Map(list[i]); });
    }

private:
    enum class Direction { Read, Write };

    FieldMapper(nlohmann::ordered_json& node, Direction direction, BadValue badValue,
                std::string_view key);

    void Field(std::string_view childKey, const Root& mapChild);
    std::size_t ListLength(std::size_t current) const;
    void Elements(std::size_t limit, const std::function<void(FieldMapper&, std::size_t)>& mapOne);

    template <class T, class Convert>
    void MapScalar(T& value, Convert convert);

    nlohmann::ordered_json& node;
    Direction direction;
    BadValue badValue;
    std::string_view key;
};

// Compact JSON of a record, a list or a single value.
template <class T>
std::string ToJson(T value) {
    return FieldMapper::Write([&](FieldMapper& map) { map.Map(value); });
}

// Empty text and "null" give a default T.
template <class T>
T FromJson(std::string_view json, BadValue badValue = BadValue::KeepDefault) {
    T value{};
    FieldMapper::Read(json, badValue, [&](FieldMapper& map) { map.Map(value); });
    return value;
}

}  // namespace game
