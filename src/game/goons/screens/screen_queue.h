#pragma once

#include <algorithm>
#include <vector>

namespace game {

// The list that a detail screen's arrows step through. It wraps at both ends, and keeps the order
// that it was opened with while level-ups re-sort the collection.
template <class T>
class ScreenQueue {
public:
    ScreenQueue() = default;

    // `current` is one of `list`.
    ScreenQueue(std::vector<T> list, const T& current)
        : queueFrom(std::move(list)),
          currentIndex(std::ranges::find(queueFrom, current) - queueFrom.begin()) {}

    std::size_t Count() const { return queueFrom.size(); }
    T CurrentItem() const { return queueFrom.empty() ? T() : queueFrom.at(currentIndex); }

    void ShiftRight() { currentIndex = (currentIndex + 1) % Count(); }
    void ShiftLeft() { currentIndex = (currentIndex + Count() - 1) % Count(); }

private:
    std::vector<T> queueFrom;
    std::size_t currentIndex = 0;
};

}  // namespace game
