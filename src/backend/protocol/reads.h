#pragma once

#include "backend/tree/path.h"
#include "backend/tree/query.h"

namespace backend {

class Database;

// What a `get` or a `listen` asks for.
struct Read {
    static Read FromRequest(const Json& request);

    Path path;
    std::optional<Query> query;
};

// The "value" that answers a read, and under a query the "order" of its children.
Json Answer(Database& database, const Read& read);

// A request's field; throws if it is missing or of another type.
std::string TextField(const Json& request, std::string_view name);
std::int64_t IntegerField(const Json& request, std::string_view name);

}  // namespace backend
