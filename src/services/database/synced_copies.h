#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/lifetime.h"
#include "services/database/snapshot.h"

namespace services {

class Connection;
class WriteQueue;

// Copies of the subtrees that are kept synchronised, for reading without a connection. They take
// in the client's own writes at once and everybody else's twice a minute: a listener would have
// the player's whole save sent back after every tap.
class SyncedCopies : private engine::Lifetime {
public:
    SyncedCopies(Connection& connection, WriteQueue& writes);

    void Keep(const std::string& path, bool keep);
    void RefreshDue();

    // With the pending writes laid over it. Nothing if no copy covers the path.
    std::optional<Snapshot> Read(const std::string& path) const;

private:
    struct Copy {
        std::optional<nlohmann::json> root;  // a database that holds only this subtree
        double nextRefresh = 0;              // real seconds
    };

    void Refresh(const std::string& path);

    Connection& connection;
    WriteQueue& writes;
    std::map<std::string, Copy> copies;
};

}  // namespace services
