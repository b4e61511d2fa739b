/*
 * Lays the writes of a transaction in flight over the committed data, which is reached through the
 * `stored` callbacks. Stored leaves under a cleared subtree or at the code of a written parent are
 * left out, and written leaves are added. The lookups are binary searches, so the lists in
 * `changes` must be sorted by code or key.
 */
#include "backend/storage/in_flight.h"

#include "backend/tree/path.h"

#include <algorithm>

namespace backend {

// Cleared subtrees lie within no other, so only the last one that starts before a code can hold it.
std::optional<InFlight::Cover> InFlight::CoverOf(std::string_view stored) const {
    const std::vector<std::string>& cleared = changes->cleared;
    // The upper bound passes an equal code, so stepping back also finds a subtree cleared at
    // exactly `stored`.
    const auto after = std::ranges::upper_bound(
        cleared, stored, {}, [](const std::string& code) { return std::string_view(code); });
    if (after != cleared.begin() && stored.starts_with(*std::prev(after))) {
        return Cover{*std::prev(after), true};
    }
    // A parent hides only the leaf at its own code, not what lies below it.
    if (std::ranges::binary_search(changes->parents, stored, {}, [](const std::string& code) {
            return std::string_view(code);
        })) {
        return Cover{stored, false};
    }
    return std::nullopt;
}

// Whether any stored leaf in the range may be hidden.
bool InFlight::Touches(const CodeRange& range) const {
    const auto startsWithin = [&](const std::vector<std::string>& codes) {
        const auto first = std::ranges::lower_bound(codes, range.from);
        return first != codes.end() && *first < range.to;
    };
    // The last check catches a cleared subtree that starts before the range and reaches into it.
    return startsWithin(changes->cleared) || startsWithin(changes->parents) ||
           CoverOf(range.from).has_value();
}

void InFlight::Scan(const CodeRange& range, std::int64_t limit, const Storage::Visit& visit,
                    const Scanner& stored) const {
    // The caller's limit reaches the store only if nothing in the range can be hidden; otherwise
    // the store is read with `NEVER`.
    const bool mayHide = Touches(range);
    stored(range, mayHide ? Storage::NEVER : limit,
           [&](std::string_view code, std::string_view text) {
               if (!mayHide || !Hides(code)) {
                   visit(code, text);
               }
           });
    // Written leaves follow the stored ones, so the visits as a whole are not in order of code.
    VisitWritten(range, visit);
}

void InFlight::VisitWritten(const CodeRange& range, const Storage::Visit& visit) const {
    const std::vector<LeafRow>& leaves = changes->leaves;
    for (auto leaf = std::ranges::lower_bound(leaves, range.from, {}, &LeafRow::code);
         leaf != leaves.end() && leaf->code < range.to; ++leaf) {
        visit(leaf->code, leaf->text);
    }
}

std::optional<std::string> InFlight::FirstCode(CodeRange range, const Finder& stored) const {
    std::optional<std::string> written;
    const std::vector<LeafRow>& leaves = changes->leaves;
    if (const auto leaf = std::ranges::lower_bound(leaves, range.from, {}, &LeafRow::code);
        leaf != leaves.end() && leaf->code < range.to) {
        // Ranges exclude their end, so the store is now asked only for leaves before the first
        // written one. With one written at "m", a stored "c" wins; if none is found, "m" is the
        // answer.
        written = range.to = leaf->code;
    }
    while (const auto found = stored(range)) {
        const auto cover = CoverOf(*found);
        if (!cover) {
            return found;
        }
        // Skips a cleared subtree in one step, but only the single leaf that a parent hides.
        range.from = cover->isSubtree ? EndOfSubtree(cover->code) : JustAfter(*found);
    }
    return written;
}

std::optional<std::string> InFlight::LastCode(CodeRange range, const Finder& stored) const {
    std::optional<std::string> written;
    const std::vector<LeafRow>& leaves = changes->leaves;
    if (const auto leaf = std::ranges::lower_bound(leaves, range.to, {}, &LeafRow::code);
        leaf != leaves.begin() && std::prev(leaf)->code >= range.from) {
        written = range.from = std::prev(leaf)->code;
    }
    while (const auto found = stored(range)) {
        const auto cover = CoverOf(*found);
        if (!cover) {
            return found;
        }
        // As the end is excluded, this drops the hidden leaf and, for a subtree, all of it: with
        // "b" cleared, finding "b7" moves the end to "b", and "a" may come next.
        range.to = std::string(cover->code);
    }
    return written;
}

void InFlight::ReadRecords(std::span<const std::string> keys, std::int64_t now,
                           const Storage::Visit& visit, const RecordReader& stored) const {
    const std::vector<RecordRow>& records = changes->records;
    std::vector<std::string> rest;
    for (const std::string& key : keys) {
        const auto record = std::ranges::lower_bound(records, key, {}, &RecordRow::key);
        // A key written by the transaction is never looked up in the store, even when its text is
        // empty or it has expired; the store could still return the older record.
        if (record == records.end() || record->key != key) {
            rest.push_back(key);
        } else if (!record->text.empty() && record->expiresAt > now) {
            visit(record->key, record->text);
        }
    }
    if (!rest.empty()) {
        stored(rest, now, visit);
    }
}

}  // namespace backend
