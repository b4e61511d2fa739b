/*
 * Cuts a scenario line into words from the left. AtEnd skips blanks and so moves the position;
 * Word and Rest call it first, and the number readers build on Word. Whatever cannot be read ends
 * in a thrown failure.
 */
#include "apps/drive/arguments.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "apps/drive/failure.h"
#include "engine/math/numbers.h"

namespace apps {
namespace {

constexpr std::string_view BLANKS = " \t\r";

}  // namespace

bool Arguments::AtEnd() {
    // The search gives npos when only blanks are left; min turns that into the line's size.
    at = std::min(line.find_first_not_of(BLANKS, at), line.size());
    return at == line.size() || line[at] == '#';
}

std::string Arguments::Word() {
    if (AtEnd()) {
        Fail("an argument is missing");
    }
    if (line[at] != '"') {
        const std::size_t start =
            std::exchange(at, std::min(line.find_first_of(BLANKS, at), line.size()));
        return line.substr(start, at - start);
    }
    const std::size_t close = line.find('"', at + 1);
    if (close == std::string::npos) {
        Fail("a quote is not closed");
    }
    // Steps past the closing quote and starts after the opening one, so "" is a valid, empty word.
    const std::size_t start = std::exchange(at, close + 1) + 1;
    return line.substr(start, close - start);
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = engine::ParseNumber(word);
    if (!number) {
        Fail("\"{}\" is not a number", word);
    }
    return *number;
}

std::int64_t Arguments::SecondsAsMilliseconds() {
    const double seconds = Number();
    if (seconds < 0) {
        Fail("time does not run backwards");
    }
    return std::llround(seconds * 1000);
}

std::string Arguments::Rest() {
    if (AtEnd()) {
        Fail("an argument is missing");
    }
    // A # further along stays in the text.
    return line.substr(std::exchange(at, line.size()));
}

}  // namespace apps
