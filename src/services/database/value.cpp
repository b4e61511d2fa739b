#include "services/database/value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/connection/json_text.h"

namespace services {

// The shortest text that reads back as the same float: 0.1f is stored as 0.1. "nan" and "inf" are
// no JSON, so such a write fails instead of removing the node.
Value::Value(float number) : json(fmt::format("{}", number)) {}

Value::Value(double number) : json(fmt::format("{}", number)) {}

Value::Value(std::string_view text) : json(ToText(text)) {}

Value::Value(const std::vector<int>& numbers) : json(ToText(numbers)) {}

Value Value::FromRawJson(std::string json) {
    Value value;
    value.json = std::move(json);
    return value;
}

Value Value::ServerTimestamp() {
    return FromRawJson(R"({".sv":"timestamp"})");
}

Value Value::FromTree(const nlohmann::json& tree) {
    return FromRawJson(ToText(tree));
}

}  // namespace services
