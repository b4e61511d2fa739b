#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace apps {

// The words of one scenario line, taken from the left. A word with blanks stands in double quotes,
// and a word that begins with # starts a comment. Taking one that is not there fails.
class Arguments {
public:
    explicit Arguments(std::string line) : line(std::move(line)) {}

    bool AtEnd();
    std::string Word();
    double Number();
    std::int64_t SecondsAsMilliseconds();

    // All that is left, as it stands.
    std::string Rest();

private:
    std::string line;
    std::size_t at = 0;
};

}  // namespace apps
