#include "backend/tree/database.h"

#include "backend/error.h"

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
    return list.Code().append(field);
}

std::optional<IndexEntry> IndexEntryFor(const Path& leaf, const Json& value) {
    const std::size_t depth = leaf.Depth();
    if (depth < 2 || !value.is_number() || !IsIndexedField(leaf[depth - 1])) {
        return std::nullopt;
    }
    return IndexEntry{IndexName(leaf.Prefix(depth - 2), leaf[depth - 1]), value.get<double>()};
}

// The first code after `code` itself, and before any below it.
std::string JustAfter(const std::string& code) {
    return code + '\0';
}

}  // namespace

Database::Database(std::unique_ptr<Storage> storage, Clock clock)
    : storage(std::move(storage)), clock(std::move(clock)) {}

Json Database::Get(const Path& path) {
    const std::string code = path.Code();
    Json tree;
    storage->Scan(code, EndOfSubtree(code), [&](std::string_view leaf, std::string_view text) {
        const Path below = Path::FromCode(leaf.substr(code.size()));
        Json* node = &tree;
        for (std::size_t i = 0; i < below.Depth(); ++i) {
            node = &(*node)[below[i]];
        }
        *node = ParseStored(text);
    });
    return tree;
}

Json Database::Leaf(const Path& path) {
    const std::string code = path.Code();
    Json value;
    storage->Scan(code, JustAfter(code),
                  [&](std::string_view, std::string_view text) { value = ParseStored(text); });
    return value;
}

bool Database::Exists(const Path& path) {
    const std::string code = path.Code();
    return storage->FirstCode(code, EndOfSubtree(code)).has_value();
}

std::vector<std::string> Database::Keys(const Path& path, const Query& query) {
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
    std::string from = JustAfter(path.Code());
    std::string to = EndOfSubtree(path.Code());
    while (std::ssize(keys) < query.limit) {
        const auto leaf =
            query.fromEnd ? storage->LastCode(from, to) : storage->FirstCode(from, to);
        if (!leaf) {
            break;
        }
        const Path child = Path::FromCode(*leaf).Prefix(path.Depth() + 1);
        keys.push_back(child[path.Depth()]);
        if (query.fromEnd) {
            to = child.Code();
        } else {
            from = EndOfSubtree(child.Code());
        }
    }
    return keys;
}

void Database::Set(const Path& path, const Json& stored) {
    if (openTransactions > 0) {
        Replace(path, stored);
    } else {
        Atomically([&] { Replace(path, stored); });
    }
}

void Database::Replace(const Path& path, const Json& stored) {
    changed.push_back(path);
    const std::string code = path.Code();
    storage->Erase(code, EndOfSubtree(code));
    if (stored.is_null()) {
        return;
    }
    // An ancestor that held a plain value becomes a parent.
    for (std::size_t depth = 0; depth < path.Depth(); ++depth) {
        const std::string ancestor = path.Prefix(depth).Code();
        storage->Erase(ancestor, JustAfter(ancestor));
    }
    PutLeaves(path, stored);
}

void Database::PutLeaves(const Path& path, const Json& stored) {
    if (!stored.is_object()) {
        storage->Put(path.Code(), CompactText(stored), IndexEntryFor(path, stored));
        return;
    }
    for (const auto& [key, child] : stored.items()) {
        PutLeaves(path / key, child);
    }
}

void Database::Atomically(const std::function<void()>& work) {
    const std::size_t changedBefore = changed.size();
    storage->Begin();
    ++openTransactions;
    try {
        work();
        storage->Commit();
    } catch (...) {
        storage->Rollback();
        --openTransactions;
        changed.resize(changedBefore);
        throw;
    }
    if (--openTransactions == 0 && !changed.empty()) {
        const std::vector<Path> committed = std::exchange(changed, {});
        if (onChanged) {
            onChanged(committed);
        }
    }
}

Json Database::Record(std::string_view key) {
    const auto text = storage->ReadRecord(key, Now());
    return text ? ParseStored(*text) : Json();
}

void Database::SetRecord(std::string_view key, const Json& value, std::int64_t expiresAt) {
    if (value.is_null()) {
        storage->EraseRecord(key);
    } else {
        storage->WriteRecord(key, CompactText(value), expiresAt);
    }
}

void Database::EraseExpiredRecords() {
    storage->EraseExpiredRecords(Now());
}

void Database::PollForeignChanges() {
    std::vector<Path> paths;
    for (const std::string& code : storage->TakeForeignChanges()) {
        paths.push_back(Path::FromCode(code));
    }
    if (!paths.empty() && onChanged) {
        onChanged(paths);
    }
}

}  // namespace backend
