#include "engine/base/fresh_start.h"

#include <vector>

namespace engine {
namespace {

// Made on first use, as the holders register while the program's statics are being made.
std::vector<std::function<void()>>& StartsOver() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

FreshStart::FreshStart(std::function<void()> startOver) {
    StartsOver().push_back(std::move(startOver));
}

void FreshStart::Everything() {
    for (const auto& startOver : StartsOver()) {
        startOver();
    }
}

}  // namespace engine
