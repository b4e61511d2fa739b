#pragma once

#include "backend/tree/value.h"

#include <limits>

namespace backend {

// Picks some of a node's children, in key order or by the number in an indexed field.
struct Query {
    // Throws if the request's query is malformed.
    static Query FromJson(const Json& json);

    std::string orderBy;  // empty: by key
    double startAt = -std::numeric_limits<double>::infinity();
    double endAt = std::numeric_limits<double>::infinity();
    std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    bool fromEnd = false;  // whether the limit keeps the last children rather than the first
};

bool IsIndexedField(std::string_view key);

}  // namespace backend
