#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace services {

// Anything that can be written to the database. It converts implicitly, so that a write reads
// `ref.Set(7)`. A default-made value is null, which removes what it is written over.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : json(flag ? "true" : "false") {}
    template <std::integral Integer>
    Value(Integer number) : json(std::to_string(number)) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> Value(Enum enumerator)
        : Value(static_cast<std::int64_t>(enumerator)) {}
    Value(float number);
    Value(double number);
    Value(std::string_view text);
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::vector<int>& numbers);
    template <std::same_as<nlohmann::json> Json>
    Value(const Json& tree) : Value(FromTree(tree)) {}

    // A subtree given as JSON text. If the text is malformed, the write fails.
    static Value FromRawJson(std::string json);
    // Stands for the backend's clock, in milliseconds, at the moment the write arrives.
    static Value ServerTimestamp();

    const std::string& RawJson() const { return json; }

private:
    static Value FromTree(const nlohmann::json& tree);

    std::string json = "null";
};

}  // namespace services
