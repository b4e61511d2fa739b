/*
 * Builds database addresses and holds back the ones with a forbidden key. Building a path does not
 * fail: a bad key clears a flag that every path derived from it inherits, and the refusal surfaces
 * in Read() as a failed task or in Ref() as an exception.
 */
#include "game/cloud/gateway/database_path.h"

#include <algorithm>

#include "services/services.h"

namespace game {
namespace {

services::ServiceError Refused(const std::string& path) {
    return services::ServiceError("invalid", "A key of this path is not allowed: " + path);
}

}  // namespace

bool IsValidKey(std::string_view key) {
    // The parameter is unsigned so that the bytes of non-ASCII letters, negative in a signed char,
    // do not count as control characters.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    return !key.empty() && key.find_first_of("/.#$[]") == std::string_view::npos &&
           std::ranges::none_of(key, isControl);
}

DatabasePath DatabasePath::operator/(std::string_view key) const {
    DatabasePath child = Below(key);
    // The raw key is checked, since Append would split "a/b" into two levels and hide the slash.
    child.valid = valid && IsValidKey(key);
    return child;
}

DatabasePath DatabasePath::operator/(std::int64_t key) const {
    return Below(std::to_string(key));
}

DatabasePath DatabasePath::Below(std::string_view path) const {
    DatabasePath descendant = *this;
    descendant.Append(path);
    return descendant;
}

bool DatabasePath::Contains(const DatabasePath& other) const {
    // The added slash keeps siblings apart: Clubs/1 contains Clubs/1/name but not Clubs/12.
    return other.text == text || other.text.starts_with(text + '/');
}

// Fails as a refused read does, for the reader to see; a failed coroutine that nobody awaits yet
// would count as an error that escaped.
engine::Task<services::Snapshot> DatabasePath::Read() const {
    if (!valid) {
        const engine::Promise<services::Snapshot> refused;
        refused.Reject(std::make_exception_ptr(Refused(text)));
        return refused.GetTask();
    }
    return services::Database().Ref(text).Get();
}

services::Reference DatabasePath::Ref() const {
    if (!valid) {
        throw Refused(text);
    }
    return services::Database().Ref(text);
}

void DatabasePath::Append(std::string_view path) {
    while (!path.empty()) {
        const std::string_view segment = path.substr(0, path.find('/'));
        if (!segment.empty()) {
            text += text.empty() ? "" : "/";
            text += segment;
        }
        // The last segment has no slash after it, and removing more than is left would be
        // undefined.
        path.remove_prefix(std::min(segment.size() + 1, path.size()));
    }
}

}  // namespace game
