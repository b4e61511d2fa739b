#include "backend/storage/storage.h"

#include "backend/tree/path.h"

namespace backend {

// Most writes give a stored leaf a new value. Nothing can lie above or below such a leaf, so they
// need no erasing. The lists are all in the same order, so they are walked side by side.
void Storage::Write(std::shared_ptr<const Changes> changes) {
    const std::vector<LeafRow>& leaves = changes->leaves;
    std::vector<LeafRow> candidates;
    candidates.reserve(changes->atCleared.size());
    for (const std::size_t place : changes->atCleared) {
        candidates.push_back(leaves[place]);
    }
    const std::vector<bool> existed = Update(candidates);
    std::vector<std::string_view> updated;
    std::vector<bool> isUpdated(leaves.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (existed[i]) {
            updated.push_back(leaves[changes->atCleared[i]].code);
            isUpdated[changes->atCleared[i]] = true;
        }
    }

    std::vector<CodeRange> erased;
    auto next = updated.begin();
    for (const std::string& cleared : changes->cleared) {
        if (next != updated.end() && *next == cleared) {
            ++next;
        } else {
            erased.push_back({cleared, EndOfSubtree(cleared)});
        }
    }
    auto below = updated.begin();
    for (const std::string& parent : changes->parents) {
        while (below != updated.end() && *below < parent) {
            ++below;
        }
        if (below == updated.end() || !below->starts_with(parent)) {
            erased.push_back({parent, JustAfter(parent)});
        }
    }
    Erase(erased);

    std::vector<LeafRow> newLeaves;
    newLeaves.reserve(leaves.size() - updated.size());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        if (!isUpdated[i]) {
            newLeaves.push_back(leaves[i]);
        }
    }
    Insert(newLeaves);
    WriteRecords(changes->records);
}

}  // namespace backend
