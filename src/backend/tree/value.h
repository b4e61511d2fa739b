#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Path;

using Json = nlohmann::json;

// Reads JSON from outside. Throws if it is malformed, or nested or populous beyond all reason.
Json ParseJson(std::string_view text);
std::string CompactText(const Json& value);

// The form in which `value` would be kept at `path`: objects for arrays, integers for whole
// numbers, `now` for the time placeholder, and nothing empty. Throws on a bad key or number.
Json ToStored(const Json& value, const Path& path, std::int64_t now);
// The form in which a stored value is read back, with arrays where the keys are indices.
Json ToPresented(Json stored);

// Lenient readers: whatever is missing or of another type reads as null, nothing or "".
const Json& ChildOf(const Json& value, std::string_view key);
std::optional<std::int64_t> IntegerOf(const Json& value);
std::string TextOf(const Json& value);

// `current` (0 unless a number) plus `amount`, exact for integers. Throws if that is no number.
Json Sum(const Json& current, const Json& amount);

}  // namespace backend
