#include "engine/base/fresh_start.h"

#include <deque>

namespace engine {
namespace {

// Made on first use, as the holders register while the program's statics are being made. A
// deque, as a holder that is first used while the others start over registers in the middle.
std::deque<std::function<void()>>& StartsOver() {
    static std::deque<std::function<void()>> all;
    return all;
}

std::vector<std::function<std::string()>>& TakesBack() {
    static std::vector<std::function<std::string()>> all;
    return all;
}

}  // namespace

FreshStart::FreshStart(std::function<void()> startOver) {
    StartsOver().push_back(std::move(startOver));
}

void FreshStart::Everything() {
    auto& all = StartsOver();
    for (std::size_t holder = 0; holder < all.size(); ++holder) {
        all[holder]();
    }
}

GivenBack::GivenBack(std::function<std::string()> takeBack) {
    TakesBack().push_back(std::move(takeBack));
}

std::vector<std::string> GivenBack::LeftHeld() {
    std::vector<std::string> held;
    for (const auto& takeBack : TakesBack()) {
        if (std::string what = takeBack(); !what.empty()) {
            held.push_back(std::move(what));
        }
    }
    return held;
}

}  // namespace engine
