/*
 * Carries records between structs and JSON text through one recursive mapper. Write and Read
 * create a root FieldMapper on a JSON node; Field and Elements then make child mappers for keys
 * and list entries until a Map overload reaches a single value. On a read, the As functions
 * convert loosely typed values and return nothing when they cannot, and MapScalar then keeps the
 * old value or throws, as BadValue says. Mappers hold references to nodes and views of keys, so
 * both must outlive them.
 */
#include "game/cloud/records/record_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/database/snapshot.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The whole text must be a number: "12abc", " 12" and empty text give nothing. The result does not
// depend on the locale.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<double> AsDouble(const Json& json) {
    if (json.is_number()) {
        return json.get<double>();
    }
    const auto number =
        json.is_string() ? Parse<double>(json.get_ref<const std::string&>()) : std::nullopt;
    // The parser accepts "inf" and "nan" as text, so they are rejected here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> AsInt64(const Json& json) {
    // Just below 2^63, about 9.22e18, so that llrint below cannot overflow.
    constexpr double LIMIT = 9.2e18;
    const auto number = AsDouble(json);
    if (!number || std::abs(*number) > LIMIT) {
        return std::nullopt;
    }
    // Ids have more digits than a double holds, so whole numbers must not pass through one.
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    const auto exact =
        json.is_string() ? Parse<std::int64_t>(json.get_ref<const std::string&>()) : std::nullopt;
    // The text "9007199254740993" parses exactly, whereas a double would turn it into ...992. Text
    // such as "1e3" fails as an integer and takes the rounded double, 1000.
    return exact ? *exact : std::llrint(*number);
}

std::optional<int> AsInt(const Json& json) {
    const auto number = AsInt64(json);
    if (!number || !std::in_range<int>(*number)) {
        return std::nullopt;
    }
    // A number that does not fit an int is refused, but one that fits and exceeds INT_LIMIT is
    // pulled back to the limit.
    return std::clamp(static_cast<int>(*number), -services::Snapshot::INT_LIMIT,
                      services::Snapshot::INT_LIMIT);
}

std::optional<float> AsFloat(const Json& json) {
    const auto number = AsDouble(json);
    // Checked before the cast, because converting a double beyond float's range is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

// Takes true and false, also as text in any case such as "True"; numbers are refused.
std::optional<bool> AsBool(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (!json.is_string()) {
        return std::nullopt;
    }
    auto text = json.get<std::string>();
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text != "true" && text != "false") {
        return std::nullopt;
    }
    return text == "true";
}

// Numbers and bools become their JSON text, 12 giving "12"; objects and arrays are refused.
std::optional<std::string> AsText(const Json& json) {
    if (json.is_structured()) {
        return std::nullopt;
    }
    return json.is_string() ? json.get<std::string>() : json.dump();
}

// The entries of a stored list in order, without its holes.
std::vector<Json*> Entries(Json& list) {
    // Pointers into `list`, valid while it is not changed. An object's keys are ignored and its
    // entries keep the order of the text, which ordered_json preserves.
    std::vector<Json*> entries;
    if (list.is_structured()) {
        for (Json& entry : list) {
            if (!entry.is_null()) {
                entries.push_back(&entry);
            }
        }
    }
    return entries;
}

// JSON has no infinity, and the null that stands in for it would remove the stored value.
double Storable(double value) {
    constexpr double MAX = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0.0 : std::clamp(value, -MAX, MAX);
}

}  // namespace

FieldMapper::FieldMapper(Json& node, Direction direction, BadValue badValue, std::string_view key)
    : node(node), direction(direction), badValue(badValue), key(key) {}

std::string FieldMapper::Write(const Root& root) {
    Json json;
    FieldMapper mapper(json, Direction::Write, BadValue::KeepDefault, "");
    root(mapper);
    // The replace handler turns invalid UTF-8 into the replacement character; the default handler
    // would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void FieldMapper::Read(std::string_view text, BadValue badValue, const Root& root) {
    if (text.empty()) {
        return;
    }
    // With KeepDefault, malformed text yields a discarded value and the fields stay as they were;
    // with Throw, the parser's exception reaches the caller.
    Json json = Json::parse(text, nullptr, badValue == BadValue::Throw);
    if (json.is_discarded() || json.is_null()) {
        return;
    }
    FieldMapper mapper(json, Direction::Read, badValue, "");
    root(mapper);
}

template <class T, class Convert>
void FieldMapper::MapScalar(T& value, Convert convert) {
    if (direction == Direction::Write) {
        node = value;
    } else if (auto converted = convert(node)) {
        value = *std::move(converted);
    } else if (badValue == BadValue::Throw) {
        throw std::runtime_error(
            fmt::format("Stored value '{}' is unusable: {}", key, node.dump()));
    }
}

void FieldMapper::Map(bool& value) {
    MapScalar(value, AsBool);
}

void FieldMapper::Map(int& value) {
    MapScalar(value, AsInt);
}

void FieldMapper::Map(std::int64_t& value) {
    MapScalar(value, AsInt64);
}

void FieldMapper::Map(float& value) {
    if (direction == Direction::Write) {
        // By way of its shortest text, so that 10.12 is not stored as 10.119999885559082.
        node = Storable(Parse<double>(fmt::format("{}", value)).value_or(value));
        return;
    }
    MapScalar(value, AsFloat);
}

void FieldMapper::Map(double& value) {
    if (direction == Direction::Write) {
        node = Storable(value);
        return;
    }
    MapScalar(value, AsDouble);
}

void FieldMapper::Map(std::string& value) {
    MapScalar(value, AsText);
}

void FieldMapper::Field(std::string_view childKey, const Root& mapChild) {
    const std::string name(childKey);
    // A null counts as absent, even with Throw. `contains` comes first because node[name] would
    // insert a missing key, and it is false for a node that is not an object.
    if (direction == Direction::Read && (!node.contains(name) || node[name].is_null())) {
        return;
    }
    FieldMapper child(node[name], direction, badValue, childKey);
    mapChild(child);
}

// A read resizes a vector to the stored entries that are not null, so a value that is no list
// empties it.
std::size_t FieldMapper::ListLength(std::size_t current) const {
    return direction == Direction::Write ? current : Entries(node).size();
}

void FieldMapper::Elements(std::size_t limit,
                           const std::function<void(FieldMapper&, std::size_t)>& mapOne) {
    if (direction == Direction::Write) {
        // Filled with empty objects because Entries skips nulls and would leave nothing to write
        // into. Mapping a scalar replaces its object.
        node = Json(limit, Json::object());
    }
    const std::vector<Json*> entries = Entries(node);
    // Reading [5,null,7] into an array of three sets the first two elements to 5 and 7 and leaves
    // the third as it was. Entries beyond the limit are ignored.
    for (std::size_t i = 0; i < std::min(limit, entries.size()); ++i) {
        FieldMapper child(*entries[i], direction, badValue, key);
        mapOne(child, i);
    }
}

}  // namespace game
