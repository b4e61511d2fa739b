/*
 * Turns requests into reads and reads into answers, for single gets and for listeners alike. A
 * field of the wrong type or too large a pick throws an Invalid error.
 */
#include "backend/protocol/reads.h"

#include "backend/error.h"
#include "backend/tree/database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace backend {

Read Read::FromRequest(const Json& request) {
    Read read{Path(TextField(request, "path"))};
    if (const Json& query = ChildOf(request, "query"); !query.is_null()) {
        read.query = Query::FromJson(query);
    }
    return read;
}

std::vector<std::string> PickedKeys(Database& database, const Read& read) {
    Query query = read.query.value_or(Query());
    // Without a query the children are as many as a plain read may give.
    const std::int64_t most = read.query ? MAX_READ_CHILDREN : MAX_READ_LEAVES;
    // One more than allowed is asked for, so that too many can be told without fetching them all.
    // With a query that sets no lower limit, at most 1,001 keys come back: 1,000 pass and 1,001
    // throw.
    query.limit = std::min(query.limit, most + 1);
    std::vector<std::string> keys = database.Keys(read.path, query);
    if (std::ssize(keys) > most) {
        throw Error(ErrorCode::Invalid,
                    fmt::format("That picks more than {} children; give it a limit.", most));
    }
    return keys;
}

Json Answer(Database& database, const Read& read) {
    // The value stays null if a query picks nothing; the first key turns it into an object.
    Json answer = {{"value", nullptr}};
    if (!read.query) {
        answer["value"] = ToPresented(database.Get(read.path, MAX_READ_LEAVES));
        return answer;
    }
    const std::vector<std::string> keys = PickedKeys(database, read);
    for (const std::string& key : keys) {
        answer["value"][key] = ToPresented(database.Get(read.path / key, MAX_READ_LEAVES));
    }
    // A JSON object does not promise an order, so the picked one goes along.
    answer["order"] = keys;
    return answer;
}

const std::string& TextField(const Json& request, std::string_view name) {
    const Json& field = ChildOf(request, name);
    if (!field.is_string()) {
        throw Error(ErrorCode::Invalid, fmt::format("\"{}\" must be a text.", name));
    }
    // Refers into the request, so it lasts no longer than that does.
    return field.get_ref<const std::string&>();
}

std::int64_t IntegerField(const Json& request, std::string_view name) {
    const auto field = IntegerOf(ChildOf(request, name));
    if (!field) {
        throw Error(ErrorCode::Invalid, fmt::format("\"{}\" must be an integer.", name));
    }
    return *field;
}

}  // namespace backend
