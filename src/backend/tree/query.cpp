/*
 * Turns a request's JSON into a Query, refusing unknown fields and wrong types with an Invalid
 * error; fields left out keep the defaults that pick all children.
 */
#include "backend/tree/query.h"

#include "backend/error.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

void Require(bool condition, const char* message) {
    if (!condition) {
        throw Error(ErrorCode::Invalid, message);
    }
}

}  // namespace

Query Query::FromJson(const Json& json) {
    Require(json.is_object(), "A query is an object.");
    // Both share the one limit, so the second would overwrite the first.
    Require(!json.contains("first") || !json.contains("last"),
            "A query keeps the first or the last children, not both.");
    Query query;
    for (const auto& [field, value] : json.items()) {
        if (field == "orderBy") {
            query.orderBy = TextOf(value);
            // TextOf reads a non-string as "", which is not indexed and so fails here too.
            Require(IsIndexedField(query.orderBy), "There is no index on that child.");
        } else if (field == "startAt" || field == "endAt") {
            // Looks in the request, as orderBy may not have been visited yet.
            Require(value.is_number() && json.contains("orderBy"),
                    "A bound is a number, and needs orderBy.");
            (field == "startAt" ? query.startAt : query.endAt) = value.get<double>();
        } else {
            Require(field == "first" || field == "last", "A query has no such field.");
            // A fraction or a non-number becomes 0, which the check below refuses.
            query.limit = IntegerOf(value).value_or(0);
            query.fromEnd = field == "last";
            Require(query.limit > 0, "A limit is a positive integer.");
        }
    }
    return query;
}

bool IsIndexedField(std::string_view key) {
    return key == "MMR" || key == "timestamp";
}

}  // namespace backend
