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

// No read of a player's may keep the server from the others for long.
constexpr std::int64_t MAX_READ_LEAVES = 100'000;
constexpr std::int64_t MAX_READ_CHILDREN = 1'000;

// The keys of the children that a read picks, in order. Throws if they are too many.
std::vector<std::string> PickedKeys(Database& database, const Read& read);
// The "value" that answers a read, and under a query the "order" of its children.
Json Answer(Database& database, const Read& read);

// A request's field; throws if it is missing or of another type.
const std::string& TextField(const Json& request, std::string_view name);
std::int64_t IntegerField(const Json& request, std::string_view name);

}  // namespace backend
