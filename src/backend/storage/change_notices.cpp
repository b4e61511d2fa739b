/*
 * Turns sorted codes into texts of hexadecimal digits, a space after each code, and back. Packing
 * first cuts the codes to prefixes, so that a big change becomes fewer, larger subtrees; unpacking
 * therefore gives those prefixes, not the codes that went in.
 */
#include "backend/storage/change_notices.h"

#include "backend/tree/path.h"

#include <charconv>

namespace backend {
namespace {

constexpr std::size_t MAX_NOTICE_BYTES = 7900;
constexpr std::size_t MAX_NAMED_SUBTREES = 2048;
// As deep as a chat room's messages; listeners that lie deeper are few.
constexpr std::size_t FINEST_DEPTH = 3;
constexpr char CODE_END = ' ';
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

// Tries the finest depth first and goes one level up until few enough subtrees remain. A code is
// compared only with the last prefix kept, which relies on the codes being sorted so that those of
// one subtree are neighbours.
std::vector<std::string_view> Coarsened(std::span<const std::string> codes) {
    for (std::size_t depth = FINEST_DEPTH;; --depth) {
        std::vector<std::string_view> subtrees;
        for (const std::string& code : codes) {
            if (subtrees.empty() || !code.starts_with(subtrees.back())) {
                subtrees.push_back(CodePrefix(code, depth));
            }
        }
        if (subtrees.size() <= MAX_NAMED_SUBTREES) {
            return subtrees;
        }
    }
}

}  // namespace

std::vector<std::string> ToNotices(std::span<const std::string> codes) {
    std::vector<std::string> notices;
    for (const std::string_view code : Coarsened(codes)) {
        // A code is never split between texts. At 7890 characters, a code of 4 bytes still fits
        // and ends at 7899 with its space; one of 5 bytes would reach 7900 and starts a new text.
        if (notices.empty() || notices.back().size() + 2 * code.size() >= MAX_NOTICE_BYTES) {
            notices.emplace_back();
        }
        for (const unsigned char byte : code) {
            notices.back() += HEX_DIGITS[byte / 16];
            notices.back() += HEX_DIGITS[byte % 16];
        }
        notices.back() += CODE_END;
    }
    return notices;
}

std::vector<std::string> FromNotices(std::span<const std::string> notices) {
    std::vector<std::string> codes;
    for (const std::string& notice : notices) {
        std::string code;
        for (std::size_t i = 0; i < notice.size(); ++i) {
            if (notice[i] == CODE_END) {
                codes.push_back(std::exchange(code, {}));
            } else {
                // Two digits make one byte, so the index moves on once more here: "0a1f " gives
                // the bytes 10 and 31.
                unsigned char byte = 0;
                std::from_chars(&notice[i], &notice[i] + 2, byte, 16);
                code += static_cast<char>(byte);
                ++i;
            }
        }
    }
    return codes;
}

}  // namespace backend
