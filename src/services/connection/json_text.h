#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace services {

// Compact JSON. Bytes that are no UTF-8 are replaced, so that a mangled name cannot stop a save.
inline std::string ToText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace services
