/*
 * Converts JSON between the form clients send, the form that is stored and the form that is read
 * back. ParseJson bounds the text before parsing it, ToStored normalises a value on its way in,
 * and ToPresented rebuilds arrays on its way out. Both conversions recurse through the children,
 * and the small readers below serve them by giving null or nothing instead of throwing.
 */
#include "backend/tree/value.h"

#include "backend/error.h"
#include "backend/tree/path.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace backend {
namespace {

constexpr int MAX_NESTING = 64;
constexpr int MAX_VALUES = 1'000'000;
// 2^63, the first double above the range of a 64-bit integer; casting it or more would be
// undefined.
constexpr double INTEGER_LIMIT = 0x1p63;

// Runs before the parser, as copying and printing a value recurse to its depth.
void CheckShape(std::string_view text) {
    // Values are estimated by the commas outside strings. Brackets are counted without matching
    // their kinds, which is left to the parser.
    int nesting = 0;
    int values = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            i += c == '\\';
        } else if ((c == '{' || c == '[') && ++nesting > MAX_NESTING) {
            throw Error(ErrorCode::Invalid, "The JSON is nested too deeply.");
        } else if (c == '}' || c == ']') {
            --nesting;
        } else if (c == ',' && ++values > MAX_VALUES) {
            throw Error(ErrorCode::Invalid, "The JSON holds too many values.");
        }
    }
}

Json StoredNumber(const Json& value) {
    if (const auto integer = IntegerOf(value)) {
        return *integer;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
        throw Error(ErrorCode::Invalid, "A number must be finite.");
    }
    // 3.0 is kept as the integer 3, while 2.5 stays a double, and so does an unsigned number too
    // large for a signed one.
    if (number == std::trunc(number) && std::abs(number) < INTEGER_LIMIT) {
        return static_cast<std::int64_t>(number);
    }
    return number;
}

// The length of the array that these children make, or 0 if they are better read by key.
std::size_t ArrayLength(const Json& object) {
    std::size_t length = 0;
    for (const auto& [key, child] : object.items()) {
        const auto index = IntegerKey(key);
        // Allows up to about half the places to be holes. Keys 0, 1 and 3 lie below 2 * 3 and make
        // an array of 4, but 0 and 5 do not, as 5 is not below 2 * 2.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= 2 * object.size()) {
            return 0;
        }
        length = std::max(length, static_cast<std::size_t>(*index) + 1);
    }
    return length;
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckShape(text);
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        // The parser's own message quotes the text, which may hold a password.
        throw Error(ErrorCode::Invalid, "That is not valid JSON.");
    }
    return value;
}

// Most stored values are whole numbers, which are written as they are without the serializer.
std::string CompactText(const Json& value) {
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : std::to_string(value.get<std::int64_t>());
    }
    // Invalid UTF-8 is replaced in the output, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ToStored(const Json& value, const Path& path, std::int64_t now) {
    if (value.is_number()) {
        return StoredNumber(value);
    }
    if (!value.is_structured()) {
        return value;
    }
    // Must come before the keys are checked, as ".sv" holds a dot and would be refused as a key.
    if (value.size() == 1 && ChildOf(value, ".sv") == "timestamp") {
        return now;
    }
    Json stored;
    for (const auto& [key, child] : value.items()) {
        // Extending the path checks the key and the depth, even for a child that is then dropped.
        // For an array, `items` gives the indices as keys.
        Json storedChild = ToStored(child, path / key, now);
        if (!storedChild.is_null()) {
            stored[key] = std::move(storedChild);
        }
    }
    // Still null if no child was kept, so {"a":{"b":{}}} vanishes as a whole.
    return stored;
}

Json ToPresented(Json stored) {
    if (!stored.is_object()) {
        return stored;
    }
    for (Json& child : stored) {
        child = ToPresented(std::move(child));
    }
    const std::size_t length = ArrayLength(stored);
    if (length == 0) {
        return stored;
    }
    Json::array_t array(length);
    for (const auto& [key, child] : stored.items()) {
        // A length above 0 means that every key parsed as an index. Places without a key stay
        // null.
        array[*IntegerKey(key)] = std::move(child);
    }
    return array;
}

const Json& ChildOf(const Json& value, std::string_view key) {
    // Static, so that the reference returned for a missing child stays valid.
    static const Json nothing;
    const auto child = value.find(key);
    return child == value.end() ? nothing : *child;
}

std::optional<std::int64_t> IntegerOf(const Json& value) {
    constexpr std::uint64_t LARGEST = std::numeric_limits<std::int64_t>::max();
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > LARGEST)) {
        return std::nullopt;
    }
    return value.get<std::int64_t>();
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

Json Sum(const Json& current, const Json& amount) {
    if (!amount.is_number()) {
        throw Error(ErrorCode::Invalid, "Only a number can be added.");
    }
    if (!current.is_number()) {
        return amount;
    }
    const auto left = IntegerOf(current);
    const auto right = IntegerOf(amount);
    std::int64_t sum = 0;
    // If the integers overflow, the sum falls through to doubles, which is approximate but does
    // not wrap.
    if (left && right && !__builtin_add_overflow(*left, *right, &sum)) {
        return sum;
    }
    return current.get<double>() + amount.get<double>();
}

}  // namespace backend
