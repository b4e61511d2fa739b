#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Ends each key in a code. A control character, so that no key holds it and it sorts before every
// key.
inline constexpr char KEY_END = '\x01';

// The address of a node: the keys that lead to it from the root. Every key is checked on the way
// in, and a bad one throws.
class Path {
public:
    Path() = default;
    // From keys between slashes; empty segments are dropped.
    explicit Path(std::string_view text);

    Path operator/(std::string_view key) const;
    Path Prefix(std::size_t depth) const;

    std::size_t Depth() const { return keys.size(); }
    const std::string& operator[](std::size_t index) const { return keys.at(index); }
    std::string Text() const;

    // Bytes that sort as the tree does. A node's code begins the codes of all below it, and of no
    // others. It is kept beside the keys, as nearly every path is looked up by it.
    const std::string& Code() const { return code; }
    static Path FromCode(std::string_view code);

private:
    void Append(std::string_view key);

    std::vector<std::string> keys;
    std::size_t bytes = 0;
    std::string code;
};

// The number that a key spells, if it is a 64-bit integer in its plain decimal form.
std::optional<std::int64_t> IntegerKey(std::string_view key);

// The order of children: integer keys first, by value, then the others by their bytes.
struct KeyOrder {
    bool operator()(std::string_view left, std::string_view right) const;
};

// The first code after all those that begin with `code`.
std::string EndOfSubtree(std::string_view code);
// The first code after `code` itself, and before any below it.
std::string JustAfter(std::string_view code);
// The code of the node's ancestor at `depth`, or its own if it lies no deeper.
std::string_view CodePrefix(std::string_view code, std::size_t depth);

}  // namespace backend
