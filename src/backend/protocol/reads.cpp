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

Json Answer(Database& database, const Read& read) {
    Json answer = {{"value", nullptr}};
    if (!read.query) {
        answer["value"] = ToPresented(database.Get(read.path));
        return answer;
    }
    const std::vector<std::string> keys = database.Keys(read.path, *read.query);
    for (const std::string& key : keys) {
        answer["value"][key] = ToPresented(database.Get(read.path / key));
    }
    answer["order"] = keys;
    return answer;
}

std::string TextField(const Json& request, std::string_view name) {
    const Json& field = ChildOf(request, name);
    if (!field.is_string()) {
        throw Error(ErrorCode::Invalid, fmt::format("\"{}\" must be a text.", name));
    }
    return field.get<std::string>();
}

std::int64_t IntegerField(const Json& request, std::string_view name) {
    const auto field = IntegerOf(ChildOf(request, name));
    if (!field) {
        throw Error(ErrorCode::Invalid, fmt::format("\"{}\" must be an integer.", name));
    }
    return *field;
}

}  // namespace backend
