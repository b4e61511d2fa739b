#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/database/reference.h"

namespace game {

// Whether a text can name one node: not empty, and free of / . # $ [ ] and control characters.
bool IsValidKey(std::string_view key);

// The address of a database node, built so that what a player typed cannot reach other nodes:
//
//     co_await (takenUsernamesPath / typedName).Read();
//
// A path that was given an invalid key is refused: nothing is read or written through it.
class DatabasePath {
public:
    explicit DatabasePath(std::string_view path) { Append(path); }

    // One key below this node.
    DatabasePath operator/(std::string_view key) const;
    DatabasePath operator/(std::int64_t key) const;
    // Any number of levels below, for the game's own key names such as "gameManager/cash".
    DatabasePath Below(std::string_view path) const;

    bool IsValid() const { return valid; }
    // True for this node and everything below it.
    bool Contains(const DatabasePath& other) const;
    const std::string& Text() const { return text; }

    // Reads the node once. The task fails when the path or the read is refused.
    engine::Task<services::Snapshot> Read() const;
    // For queries and listeners. Throws a ServiceError when the path is refused.
    services::Reference Ref() const;

    bool operator==(const DatabasePath&) const = default;

private:
    void Append(std::string_view path);

    std::string text;  // The non-empty segments, joined by "/".
    bool valid = true;
};

}  // namespace game
