#include "backend/tree/draft.h"

#include "backend/tree/path.h"

namespace backend {

void Draft::Scan(const CodeRange& range, std::int64_t limit, const Storage::Visit& visit) {
    const std::string* around = ClearedAround(range.from);
    if (!around || EndOfSubtree(*around) < range.to) {
        // Any number of the stored leaves may turn out to be hidden.
        storage.Scan(range, cleared.empty() ? limit : Storage::NEVER,
                     [&](std::string_view code, std::string_view text) {
                         if (!ClearedAround(code) && !parents.contains(code)) {
                             visit(code, text);
                         }
                     });
    }
    for (auto leaf = leaves.lower_bound(range.from); leaf != leaves.end() && leaf->first < range.to;
         ++leaf) {
        visit(leaf->first, leaf->second.text);
    }
}

std::optional<std::string> Draft::FirstCode(CodeRange range) {
    std::optional<std::string> drafted;
    if (const auto leaf = leaves.lower_bound(range.from);
        leaf != leaves.end() && leaf->first < range.to) {
        drafted = range.to = leaf->first;
    }
    while (const auto stored = storage.FirstCode(range)) {
        const std::string* around = ClearedAround(*stored);
        if (!around && !parents.contains(*stored)) {
            return stored;
        }
        range.from = EndOfSubtree(around ? *around : *stored);
    }
    return drafted;
}

std::optional<std::string> Draft::LastCode(CodeRange range) {
    std::optional<std::string> drafted;
    if (auto leaf = leaves.lower_bound(range.to);
        leaf != leaves.begin() && (--leaf)->first >= range.from) {
        drafted = range.from = leaf->first;
    }
    while (const auto stored = storage.LastCode(range)) {
        const std::string* around = ClearedAround(*stored);
        if (!around && !parents.contains(*stored)) {
            return stored;
        }
        range.to = around ? *around : *stored;
    }
    return drafted;
}

const RecordRow* Draft::WrittenRecord(std::string_view key) const {
    const auto record = records.find(key);
    return record == records.end() ? nullptr : &record->second;
}

const std::string* Draft::ClearedAround(std::string_view code) const {
    auto after = cleared.upper_bound(code);
    return after != cleared.begin() && code.starts_with(*--after) ? &*after : nullptr;
}

bool Draft::Add(Codes& codes, std::string_view code) {
    const auto next = codes.lower_bound(code);
    if (next != codes.end() && *next == code) {
        return false;
    }
    undoSteps.push_back([&codes, added = *codes.emplace_hint(next, code)] { codes.erase(added); });
    return true;
}

namespace {

const std::string& CodeOf(const std::string& code) {
    return code;
}

template <typename Row>
const std::string& CodeOf(const std::pair<const std::string, Row>& entry) {
    return entry.first;
}

}  // namespace

// What lies in the subtree is what begins with its code, so one search finds it all.
template <typename Sorted>
void Draft::RemoveSubtree(Sorted& sorted, std::string_view code) {
    const auto first = sorted.lower_bound(code);
    auto last = first;
    while (last != sorted.end() && CodeOf(*last).starts_with(code)) {
        ++last;
    }
    if (first != last) {
        undoSteps.push_back(
            [&sorted, removed = Sorted(first, last)]() mutable { sorted.merge(removed); });
        sorted.erase(first, last);
    }
}

void Draft::ClearSubtree(const std::string& code) {
    RemoveSubtree(leaves, code);
    if (!ClearedAround(code)) {
        RemoveSubtree(cleared, code);
        Add(cleared, code);
    }
}

// No leaf of the draft lies above another, so one that lies above `code` is the last before it.
// And what lies above a parent is a parent too, so the walk up stops at the first one known.
void Draft::EraseLeavesAbove(std::string_view code) {
    for (auto after = leaves.lower_bound(code); after != leaves.begin();
         after = leaves.lower_bound(code)) {
        const std::string& before = std::prev(after)->first;
        if (before.size() >= code.size() || !code.starts_with(before)) {
            break;
        }
        RemoveSubtree(leaves, std::string(before));
    }
    std::vector<std::string_view> ancestors;
    for (std::size_t depth = 0;; ++depth) {
        const std::string_view ancestor = CodePrefix(code, depth);
        if (ancestor.size() == code.size()) {
            break;
        }
        ancestors.push_back(ancestor);
    }
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
        if (!Add(parents, *ancestor)) {
            return;
        }
    }
}

void Draft::Put(LeafRow leaf) {
    std::string code = leaf.code;
    leaves.emplace(code, std::move(leaf));
    undoSteps.push_back([this, code = std::move(code)] { leaves.erase(code); });
}

void Draft::Put(RecordRow record) {
    const auto [place, isNew] = records.try_emplace(record.key);
    RecordRow before = std::exchange(place->second, std::move(record));
    if (isNew) {
        undoSteps.push_back([this, place] { records.erase(place); });
    } else {
        undoSteps.push_back([place, before = std::move(before)] { place->second = before; });
    }
}

void Draft::RevertTo(std::size_t mark) {
    for (; undoSteps.size() > mark; undoSteps.pop_back()) {
        undoSteps.back()();
    }
}

// Most writes give a stored leaf a new value. Nothing can lie above or below such a leaf, so they
// need no erasing. Takes the leaves that it has dealt with out of the draft, and gives their codes
// in order. Such a leaf mostly follows the one before it in both sets, so it is seldom looked for.
std::vector<std::string> Draft::UpdateInPlace() {
    std::vector<LeafRow> candidates;
    auto leaf = leaves.begin();
    for (const std::string& code : cleared) {
        if (leaf == leaves.end() || leaf->first != code) {
            leaf = leaves.lower_bound(code);
        }
        if (leaf != leaves.end() && leaf->first == code) {
            candidates.push_back(std::move(leaves.extract(leaf++).mapped()));
        }
    }
    const std::vector<bool> existed = storage.Update(candidates);
    std::vector<std::string> updated;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (existed[i]) {
            updated.push_back(std::move(candidates[i].code));
        } else {
            leaves.emplace(candidates[i].code, std::move(candidates[i]));
        }
    }
    return updated;
}

// The sets are walked side by side, as they are all in the same order.
std::vector<std::string> Draft::Flush() {
    const std::vector<std::string> updated = UpdateInPlace();

    std::vector<CodeRange> erased;
    auto next = updated.begin();
    for (const std::string& code : cleared) {
        if (next != updated.end() && *next == code) {
            ++next;
        } else {
            erased.push_back({code, EndOfSubtree(code)});
        }
    }
    auto below = updated.begin();
    for (const std::string& code : parents) {
        while (below != updated.end() && *below < code) {
            ++below;
        }
        if ((below == updated.end() || !below->starts_with(code)) && !ClearedAround(code)) {
            erased.push_back({code, JustAfter(code)});
        }
    }
    storage.Erase(erased);

    std::vector<LeafRow> newLeaves;
    newLeaves.reserve(leaves.size());
    for (auto& [code, leaf] : leaves) {
        newLeaves.push_back(std::move(leaf));
    }
    storage.Insert(newLeaves);

    std::vector<RecordRow> newRecords;
    newRecords.reserve(records.size());
    for (auto& [key, record] : records) {
        newRecords.push_back(std::move(record));
    }
    storage.WriteRecords(newRecords);

    std::vector<std::string> changed;
    changed.reserve(cleared.size());
    while (!cleared.empty()) {
        changed.push_back(std::move(cleared.extract(cleared.begin()).value()));
    }
    return changed;
}

void Draft::Discard() {
    cleared.clear();
    parents.clear();
    leaves.clear();
    records.clear();
    undoSteps = {};
}

}  // namespace backend
