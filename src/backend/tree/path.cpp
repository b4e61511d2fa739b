/*
 * Turns slash-separated text into checked keys and, beside them, a byte code that sorts as the
 * tree does. Append checks a key before it adds it to the keys and its coded form to the code, so
 * the two stay in step. FromCode goes the other way and takes its code as already checked. The
 * free functions cut a code short or step past it, which gives the bounds of a range over a node
 * or its subtree.
 */
#include "backend/tree/path.h"

#include "backend/error.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace backend {
namespace {

constexpr std::size_t MAX_DEPTH = 32;
constexpr std::size_t MAX_KEY_BYTES = 768;
// Counts a key as it is spelled plus one byte, so "a/b" costs 4. The code can be longer, as an
// integer key takes 18 bytes there.
constexpr std::size_t MAX_PATH_BYTES = 1024;

// A control character too, so that it sorts before every key but after its end.
constexpr char INTEGER_MARK = '\x02';
// Flipping it makes negative numbers sort before positive ones.
constexpr std::uint64_t SIGN_BIT = 1ULL << 63;

bool IsForbidden(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == 0xff || c == '.' || c == '#' || c == '$' || c == '[' ||
           c == ']' || c == '/';
}

// An integer key becomes 16 hex digits, so that comparing bytes compares numbers: "5" gives
// 8000000000000005, and "-1" gives 7fffffffffffffff, which sorts before it. Without the fixed
// width, "10" would sort before "9".
void AppendKeyCode(std::string& code, std::string_view key) {
    if (const auto number = IntegerKey(key)) {
        constexpr std::string_view DIGITS = "0123456789abcdef";
        const std::uint64_t bits = static_cast<std::uint64_t>(*number) ^ SIGN_BIT;
        code += INTEGER_MARK;
        for (int shift = 60; shift >= 0; shift -= 4) {
            code += DIGITS[(bits >> shift) & 0xf];
        }
    } else {
        code += key;
    }
    code += KEY_END;
}

template <typename Visit>
void ForEachSegment(std::string_view text, char separator, Visit visit) {
    while (!text.empty()) {
        // The last segment has no separator after it, so `find` gives npos and the length is
        // capped; the cap below keeps remove_prefix within the text.
        const std::size_t length = std::min(text.find(separator), text.size());
        if (length > 0) {
            visit(text.substr(0, length));
        }
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

}  // namespace

Path::Path(std::string_view text) {
    keys.reserve(std::ranges::count(text, '/') + 1);
    code.reserve(text.size() + 1);
    ForEachSegment(text, '/', [this](std::string_view key) { Append(key); });
}

void Path::Append(std::string_view key) {
    if (key.empty() || std::ranges::any_of(key, IsForbidden)) {
        throw Error(ErrorCode::Invalid,
                    "A key cannot be empty, nor hold . # $ [ ] / or a control character.");
    }
    bytes += key.size() + 1;
    if (key.size() > MAX_KEY_BYTES || bytes > MAX_PATH_BYTES) {
        throw Error(ErrorCode::Invalid, fmt::format("A key is at most {} bytes, and a path {}.",
                                                    MAX_KEY_BYTES, MAX_PATH_BYTES));
    }
    if (keys.size() == MAX_DEPTH) {
        throw Error(ErrorCode::Invalid, fmt::format("The tree is at most {} deep.", MAX_DEPTH));
    }
    keys.emplace_back(key);
    AppendKeyCode(code, key);
}

Path Path::operator/(std::string_view key) const {
    Path child = *this;
    child.Append(key);
    return child;
}

Path Path::Prefix(std::size_t depth) const {
    Path prefix = *this;
    while (prefix.keys.size() > depth) {
        prefix.bytes -= prefix.keys.back().size() + 1;
        prefix.keys.pop_back();
    }
    // The keys cannot tell how long their codes are, so the cut is found in the code itself.
    prefix.code.resize(CodePrefix(code, depth).size());
    return prefix;
}

std::string Path::Text() const {
    return keys.empty() ? "/" : fmt::to_string(fmt::join(keys, "/"));
}

Path Path::FromCode(std::string_view code) {
    Path path;
    path.code = code;
    path.keys.reserve(std::ranges::count(code, KEY_END));
    ForEachSegment(code, KEY_END, [&path](std::string_view key) {
        if (key.front() == INTEGER_MARK) {
            std::uint64_t bits = 0;
            // Flipping the sign bit again restores the number. Since integers are coded from their
            // plain form alone, printing it gives back the key's first spelling.
            std::from_chars(key.data() + 1, key.data() + key.size(), bits, 16);
            path.keys.push_back(std::to_string(static_cast<std::int64_t>(bits ^ SIGN_BIT)));
        } else {
            path.keys.emplace_back(key);
        }
        path.bytes += path.keys.back().size() + 1;
    });
    return path;
}

std::optional<std::int64_t> IntegerKey(std::string_view key) {
    std::int64_t number = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    // Only the plain form: no plus sign, no leading zero, no "-0".
    const bool plain = !key.empty() && (key.size() == 1 || key[key.front() == '-'] != '0');
    // The plain check looks at the first digit, past a minus if there is one. "0" passes, while
    // "007" and "-0" stay text; otherwise "7" and "007" would share a code. A number beyond 64
    // bits fails in from_chars and is text too.
    if (result.ec != std::errc() || result.ptr != key.data() + key.size() || !plain) {
        return std::nullopt;
    }
    return number;
}

bool KeyOrder::operator()(std::string_view left, std::string_view right) const {
    const auto leftNumber = IntegerKey(left);
    const auto rightNumber = IntegerKey(right);
    if (leftNumber && rightNumber) {
        return *leftNumber < *rightNumber;
    }
    return leftNumber || rightNumber ? leftNumber.has_value() : left < right;
}

std::string EndOfSubtree(std::string_view code) {
    // No key begins with this byte, as no UTF-8 text holds it.
    return std::string(code) + '\xff';
}

std::string JustAfter(std::string_view code) {
    // A zero byte sorts below the first byte of a key's code, whether that is the integer mark or
    // a character.
    return std::string(code) + '\0';
}

std::string_view CodePrefix(std::string_view code, std::size_t depth) {
    std::size_t length = 0;
    for (; depth > 0 && length < code.size(); --depth) {
        // Each round moves past one KEY_END, so depth 1 of the code for "a/b" keeps 2 bytes. This
        // relies on the code being whole, with its last key ended.
        length = code.find(KEY_END, length) + 1;
    }
    return code.substr(0, length);
}

}  // namespace backend
