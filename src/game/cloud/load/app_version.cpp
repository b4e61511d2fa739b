#include "game/cloud/load/app_version.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

// Takes the first part off `version`. Whatever follows the part's digits ("2-beta") is ignored.
long long TakePart(std::string_view& version) {
    const std::string_view part = version.substr(0, version.find('.'));
    version.remove_prefix(std::min(part.size() + 1, version.size()));
    long long number = 0;
    std::from_chars(part.data(), part.data() + part.size(), number);
    return number;
}

}  // namespace

std::string_view AppVersion() {
    return TORCHTOWN_VERSION;
}

bool IsOlderVersion(std::string_view version, std::string_view than) {
    while (!version.empty() || !than.empty()) {
        const long long own = TakePart(version);
        const long long other = TakePart(than);
        if (own != other) {
            return own < other;
        }
    }
    return false;
}

}  // namespace game
