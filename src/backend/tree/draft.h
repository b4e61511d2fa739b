#pragma once

#include "backend/storage/storage.h"

#include <map>
#include <set>

namespace backend {

// The writes of an open transaction, held in memory until they go to the storage in bulk. Reading
// through it gives the storage's leaves as they would be by then.
class Draft {
public:
    explicit Draft(Storage& storage) : storage(storage) {}

    // Reading. `Scan` keeps no order, and visits at least `limit` leaves if there are that many.
    void Scan(const CodeRange& range, std::int64_t limit, const Storage::Visit& visit);
    std::optional<std::string> FirstCode(CodeRange range);
    std::optional<std::string> LastCode(CodeRange range);
    const RecordRow* WrittenRecord(std::string_view key) const;

    // Writing. A leaf may only be put into a subtree that has been cleared.
    void ClearSubtree(const std::string& code);
    void EraseLeavesAbove(std::string_view code);
    void Put(LeafRow leaf);
    void Put(RecordRow record);

    // Taking back all that was written since a mark.
    std::size_t Mark() const { return undoSteps.size(); }
    void RevertTo(std::size_t mark);

    // Writes it all to the storage, and gives the codes of the changed subtrees in order. Leaves
    // the draft to be discarded.
    std::vector<std::string> Flush();
    void Discard();

private:
    using Codes = std::set<std::string, std::less<>>;

    // The cleared subtree that `code` lies in, if any.
    const std::string* ClearedAround(std::string_view code) const;
    // Whether it was not there yet.
    bool Add(Codes& codes, std::string_view code);
    template <typename Sorted>
    void RemoveSubtree(Sorted& sorted, std::string_view code);
    std::vector<std::string> UpdateInPlace();

    Storage& storage;
    Codes cleared;  // none lies within another
    Codes parents;  // where a stored leaf, if there is one, has made way for children
    std::map<std::string, LeafRow, std::less<>> leaves;
    std::map<std::string, RecordRow, std::less<>> records;
    std::vector<std::function<void()>> undoSteps;
};

}  // namespace backend
