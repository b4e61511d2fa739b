#include "backend/tree/database.h"

#include "backend/error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace backend {
namespace {

Json ParseStored(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        throw Error(ErrorCode::Unavailable, "The database holds a damaged value.");
    }
    return value;
}

// The index of the children of `list` by their `field`.
std::string IndexName(const Path& list, std::string_view field) {
    return std::string(list.Code()).append(field);
}

std::optional<IndexEntry> IndexEntryFor(const Path& leaf, const Json& value) {
    const std::size_t depth = leaf.Depth();
    if (depth < 2 || !value.is_number() || !IsIndexedField(leaf[depth - 1])) {
        return std::nullopt;
    }
    return IndexEntry{IndexName(leaf.Prefix(depth - 2), leaf[depth - 1]), value.get<double>()};
}

// Builds a subtree from its leaves, and throws rather than take more than `maxLeaves`.
class Subtree {
public:
    Subtree(std::string_view code, std::int64_t maxLeaves) : code(code), maxLeaves(maxLeaves) {}

    void Attach(std::string_view leaf, std::string_view text) {
        if (++leaves > maxLeaves) {
            throw Error(ErrorCode::Invalid,
                        fmt::format("A read is answered with at most {} values.", maxLeaves));
        }
        const Path below = Path::FromCode(leaf.substr(code.size()));
        Json* node = &tree;
        for (std::size_t i = 0; i < below.Depth(); ++i) {
            node = &(*node)[below[i]];
        }
        *node = ParseStored(text);
    }

    Json tree;

private:
    std::string_view code;
    std::int64_t maxLeaves;
    std::int64_t leaves = 0;
};

// As many leaves as a player's own data has, many times over.
constexpr std::int64_t MAX_PREFETCHED_LEAVES = 2048;

template <typename Answers, typename Read>
auto Recall(Answers& answers, const typename Answers::key_type& question, Read read) {
    auto known = answers.find(question);
    if (known == answers.end()) {
        known = answers.emplace(question, read()).first;
    }
    return known->second;
}

}  // namespace

// What has been read while a change is reported. Records are also kept through a transaction.
// And what has been read ahead, outside a transaction.
struct Database::Memory {
    using Question = std::tuple<std::string, std::string, double, double, std::int64_t, bool>;
    using Leaves = std::vector<std::pair<std::string, std::string>>;

    std::unordered_map<std::string, Json> trees;
    std::map<Question, std::vector<std::string>> keys;
    std::unordered_map<std::string, Json> records;
    std::unordered_map<std::string, Leaves> prefetched;  // only those read whole
};

Database::Database(std::unique_ptr<Storage> storage, Clock clock)
    : storage(std::move(storage)),
      clock(std::move(clock)),
      draft(*this->storage),
      memory(std::make_unique<Memory>()) {}

Database::~Database() = default;

Json Database::Get(const Path& path, std::int64_t maxLeaves) {
    const std::string code = path.Code();
    if (const auto ahead = memory->prefetched.find(code); ahead != memory->prefetched.end()) {
        Subtree subtree(code, maxLeaves);
        for (const auto& [leaf, text] : ahead->second) {
            subtree.Attach(leaf, text);
        }
        return std::move(subtree.tree);
    }
    const auto read = [&] { return ReadTree(code, maxLeaves); };
    return isReporting ? Recall(memory->trees, code, read) : read();
}

Json Database::ReadTree(const std::string& code, std::int64_t maxLeaves) {
    Subtree subtree(code, maxLeaves);
    draft.Scan({code, EndOfSubtree(code)}, maxLeaves + 1,
               [&](std::string_view leaf, std::string_view text) { subtree.Attach(leaf, text); });
    return std::move(subtree.tree);
}

void Database::PrefetchTrees(std::span<const Path> paths) {
    if (inTransaction || isReporting) {
        return;
    }
    std::vector<std::string> codes;
    std::vector<CodeRange> ranges;
    for (const Path& path : paths) {
        std::string code = path.Code();
        if (!memory->prefetched.contains(code) && std::ranges::find(codes, code) == codes.end()) {
            ranges.push_back({code, EndOfSubtree(code)});
            codes.push_back(std::move(code));
        }
    }
    if (codes.empty()) {
        return;
    }
    std::vector<Memory::Leaves> found(codes.size());
    storage->ScanEach(ranges, MAX_PREFETCHED_LEAVES + 1,
                      [&](std::size_t range, std::string_view code, std::string_view text) {
                          found[range].emplace_back(code, text);
                      });
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (std::ssize(found[i]) <= MAX_PREFETCHED_LEAVES) {
            memory->prefetched.emplace(std::move(codes[i]), std::move(found[i]));
        }
    }
}

void Database::ForgetPrefetched() {
    memory->prefetched.clear();
}

Json Database::Leaf(const Path& path) {
    const std::string code = path.Code();
    Json value;
    draft.Scan({code, JustAfter(code)}, 1,
               [&](std::string_view, std::string_view text) { value = ParseStored(text); });
    return value;
}

bool Database::Exists(const Path& path) {
    const std::string code = path.Code();
    return draft.FirstCode({code, EndOfSubtree(code)}).has_value();
}

std::vector<std::string> Database::Keys(const Path& path, const Query& query) {
    const auto read = [&] { return ReadKeys(path, query); };
    if (!isReporting) {
        return read();
    }
    return Recall(
        memory->keys,
        {path.Code(), query.orderBy, query.startAt, query.endAt, query.limit, query.fromEnd}, read);
}

std::vector<std::string> Database::ReadKeys(const Path& path, const Query& query) {
    std::vector<std::string> keys;
    if (query.orderBy.empty()) {
        keys = KeysInKeyOrder(path, query);
    } else {
        for (const std::string& code : storage->Ranked(IndexName(path, query.orderBy), query)) {
            keys.push_back(Path::FromCode(code)[path.Depth()]);
        }
    }
    if (query.fromEnd) {
        std::ranges::reverse(keys);
    }
    return keys;
}

// Hops from child to child, so that the size of their subtrees does not matter.
std::vector<std::string> Database::KeysInKeyOrder(const Path& path, const Query& query) {
    std::vector<std::string> keys;
    CodeRange rest{JustAfter(path.Code()), EndOfSubtree(path.Code())};
    while (std::ssize(keys) < query.limit) {
        const auto leaf = query.fromEnd ? draft.LastCode(rest) : draft.FirstCode(rest);
        if (!leaf) {
            break;
        }
        const Path child = Path::FromCode(*leaf).Prefix(path.Depth() + 1);
        keys.push_back(child[path.Depth()]);
        if (query.fromEnd) {
            rest.to = child.Code();
        } else {
            rest.from = EndOfSubtree(child.Code());
        }
    }
    return keys;
}

void Database::Set(const Path& path, const Json& stored) {
    Atomically([&] { Replace(path, stored); });
}

void Database::Replace(const Path& path, const Json& stored) {
    std::vector<LeafRow> leaves;
    CollectLeaves(path, stored, leaves);
    draft.Replace(path.Code(), std::move(leaves));
}

void Database::CollectLeaves(const Path& path, const Json& stored, std::vector<LeafRow>& leaves) {
    if (stored.is_object()) {
        for (const auto& [key, child] : stored.items()) {
            CollectLeaves(path / key, child, leaves);
        }
    } else if (!stored.is_null()) {
        leaves.push_back({path.Code(), CompactText(stored), IndexEntryFor(path, stored)});
    }
}

void Database::Atomically(const std::function<void()>& work) {
    if (!inTransaction) {
        Transact(work);
        return;
    }
    const std::size_t mark = draft.Mark();
    try {
        work();
    } catch (...) {
        draft.RevertTo(mark);
        throw;
    }
}

void Database::Transact(const std::function<void()>& work) {
    const auto end = [this] {
        inTransaction = false;
        draft.Discard();
        *memory = {};
    };
    std::vector<std::string> changed;
    ForgetPrefetched();
    // A lost store fails every call alike, and is told of by whoever brings it back.
    const bool wasConnected = storage->IsConnected();
    try {
        storage->Begin();
    } catch (const Error& error) {
        if (wasConnected && error.code == ErrorCode::Unavailable) {
            outage.Failed(error.what());
        }
        throw;
    }
    inTransaction = true;
    bool writes = false;
    try {
        work();
        writes = draft.Mark() > 0;
        changed = draft.Flush();
        storage->Commit(changed);
    } catch (const Error& error) {
        storage->Rollback();
        end();
        // What the work itself threw is no fault of the store.
        if (writes && error.code == ErrorCode::Unavailable) {
            outage.Failed(error.what());
        }
        throw;
    } catch (...) {
        storage->Rollback();
        end();
        throw;
    }
    end();
    if (writes) {
        outage.Made();
    }
    Report(changed);
}

Json Database::Record(std::string_view key) {
    if (const RecordRow* written = draft.WrittenRecord(key)) {
        return written->text.empty() ? Json() : ParseStored(written->text);
    }
    const std::string name(key);
    const auto read = [&] {
        Json value;
        storage->ReadRecords({&name, 1}, Now(), [&](std::string_view, std::string_view text) {
            value = ParseStored(text);
        });
        return value;
    };
    return inTransaction || isReporting ? Recall(memory->records, name, read) : read();
}

void Database::PrefetchRecords(std::span<const std::string> keys) {
    storage->ReadRecords(keys, Now(), [this](std::string_view key, std::string_view text) {
        memory->records[std::string(key)] = ParseStored(text);
    });
    for (const std::string& key : keys) {
        memory->records.try_emplace(key);
    }
}

void Database::SetRecord(std::string_view key, const Json& value, std::int64_t expiresAt) {
    Atomically([&] {
        draft.Put(
            RecordRow{std::string(key), value.is_null() ? "" : CompactText(value), expiresAt});
    });
}

void Database::EraseExpiredRecords() {
    Atomically([this] { storage->EraseExpiredRecords(Now()); });
}

void Database::PollForeignChanges() {
    Report(storage->TakeForeignChanges());
}

void Database::Report(std::span<const std::string> changedCodes) {
    if (changedCodes.empty() || !onChanged) {
        return;
    }
    ForgetPrefetched();
    isReporting = true;
    onChanged(changedCodes);
    isReporting = false;
    *memory = {};
}

}  // namespace backend
