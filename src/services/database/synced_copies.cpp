#include "services/database/synced_copies.h"

#include <span>

#include "engine/time/time.h"
#include "services/connection/connection.h"
#include "services/database/paths.h"
#include "services/database/write_queue.h"

namespace services {
namespace {

using nlohmann::json;

constexpr double REFRESH_SECONDS = 30;

// The form in which a copy is kept: no arrays, nothing empty, and the time filled in.
json AsStored(const json& value, std::int64_t now) {
    if (!value.is_structured()) {
        return value;
    }
    if (value.contains(".sv")) {
        return now;
    }
    json stored;
    for (const auto& item : value.items()) {
        if (json child = AsStored(item.value(), now); !child.is_null()) {
            stored[item.key()] = std::move(child);
        }
    }
    return stored;
}

// The form in which the backend answers: indices that fill half of their places make an array.
json AsRead(const json& stored) {
    if (!stored.is_object()) {
        return stored;
    }
    json asArray;
    std::size_t found = 0;
    for (std::size_t index = 0; index < stored.size() * 2; ++index) {
        if (const auto child = stored.find(std::to_string(index)); child != stored.end()) {
            asArray[index] = *child;
            ++found;
        }
    }
    json read = found == stored.size() ? asArray : stored;
    for (json& child : read) {
        child = AsRead(child);
    }
    return read;
}

void Apply(json& node, std::span<const std::string> path, const Write& write, std::int64_t now) {
    if (!path.empty()) {
        if (!node.is_object()) {
            node = json::object();
        }
        Apply(node[path.front()], path.subspan(1), write, now);
        if (node[path.front()].empty()) {
            node.erase(path.front());
        }
    } else if (write.kind == Write::Kind::Set || !node.is_number()) {
        node = AsStored(write.value, now);
    } else if (node.is_number_integer() && write.value.is_number_integer()) {
        node = node.get<std::int64_t>() + write.value.get<std::int64_t>();
    } else if (write.value.is_number()) {
        node = node.get<double>() + write.value.get<double>();
    }
}

void Apply(json& root, const Write& write, std::int64_t now) {
    Apply(root, SplitPath(write.path), write, now);
}

}  // namespace

SyncedCopies::SyncedCopies(Connection& connection, WriteQueue& writes)
    : connection(connection), writes(writes) {
    connection.onSessionChanged.Add(this, [this] {
        for (auto& [path, copy] : copies) {
            copy.nextRefresh = 0;
        }
    });
    writes.onApplied.Add(this, [this](const Write& write) {
        for (auto& [path, copy] : copies) {
            if (copy.root && Overlap(path, write.path)) {
                Apply(*copy.root, write, this->connection.BackendTime());
            }
        }
    });
}

void SyncedCopies::Keep(const std::string& path, bool keep) {
    if (keep) {
        copies.try_emplace(path);
    } else {
        copies.erase(path);
    }
}

void SyncedCopies::RefreshDue() {
    if (!connection.IsReady() || connection.IsCutOff()) {
        return;
    }
    for (auto& [path, copy] : copies) {
        if (engine::Time::RealNow() >= copy.nextRefresh) {
            copy.nextRefresh = engine::Time::RealNow() + REFRESH_SECONDS;
            Refresh(path);
        }
    }
}

std::optional<Snapshot> SyncedCopies::Read(const std::string& path) const {
    for (const auto& [copiedPath, copy] : copies) {
        if (copy.root && IsWithin(path, copiedPath)) {
            json root = *copy.root;
            for (const Write& write : writes.Pending()) {
                Apply(root, write, connection.BackendTime());
            }
            return Snapshot("", AsRead(root)).Child(path);
        }
    }
    return std::nullopt;
}

void SyncedCopies::Refresh(const std::string& path) {
    const auto onResult = [this, path](json& result) {
        if (const auto copy = copies.find(path); copy != copies.end()) {
            Apply(copy->second.root.emplace(), {Write::Kind::Set, path, std::move(result["value"])},
                  connection.BackendTime());
        }
    };
    // A copy that may no longer be read, after a change of player, is not kept.
    const auto onError = [this, path](const ServiceError& error) {
        if (error.code != "unavailable") {
            copies.erase(path);
        }
    };
    connection.Ask({{{"op", "get"}, {"path", path}}, WhenCutOff::Forget, onResult, onError});
}

}  // namespace services
