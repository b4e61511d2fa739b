#pragma once

#include "backend/storage/storage.h"

namespace backend {

// Reads through the writes of a transaction that is being committed, on top of what was committed
// before it: a store that commits on a thread of its own reads through them until the commit is
// made.
class InFlight {
public:
    using Scanner = std::function<void(const CodeRange&, std::int64_t, const Storage::Visit&)>;
    using Finder = std::function<std::optional<std::string>(const CodeRange&)>;
    using RecordReader =
        std::function<void(std::span<const std::string>, std::int64_t, const Storage::Visit&)>;

    explicit InFlight(std::shared_ptr<const Changes> changes) : changes(std::move(changes)) {}

    // As the calls of `Storage`, with `stored` reading what is committed.
    void Scan(const CodeRange& range, std::int64_t limit, const Storage::Visit& visit,
              const Scanner& stored) const;
    std::optional<std::string> FirstCode(CodeRange range, const Finder& stored) const;
    std::optional<std::string> LastCode(CodeRange range, const Finder& stored) const;
    void ReadRecords(std::span<const std::string> keys, std::int64_t now,
                     const Storage::Visit& visit, const RecordReader& stored) const;

private:
    // What hides a stored leaf: the cleared subtree that it lies in, or the parent at its code.
    struct Cover {
        std::string_view code;
        bool isSubtree;
    };

    std::optional<Cover> CoverOf(std::string_view stored) const;
    bool Touches(const CodeRange& range) const;

    std::shared_ptr<const Changes> changes;
};

}  // namespace backend
