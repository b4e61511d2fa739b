#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/database/push_keys.h"
#include "services/database/reference.h"

namespace services {

class Connection;
class Listeners;
class SyncedCopies;
class WriteQueue;

// The game's end of the realtime database. Writes apply in the order made and exactly once, also
// across a lost connection, and those of one frame are committed together.
class DatabaseClient {
public:
    explicit DatabaseClient(Connection& connection);
    ~DatabaseClient();

    // Empty segments are dropped: "Users//a/" is "Users/a".
    Reference Ref(std::string_view path = {}) { return {*this, path}; }

    // While offline, writes and reads wait.
    void GoOffline();
    void GoOnline();

    // This run of the game as the backend knows it: the stream that its batches carry.
    const std::string& ClientName() const;

    bool HasPendingWrites() const;
    // Completes when every write made so far has been acknowledged or refused.
    engine::Task<> WaitForPendingWrites();

    // Called by the hub before it sends a frame's requests.
    void EndFrame();

private:
    friend class Query;
    friend class Reference;

    Connection& connection;
    std::unique_ptr<WriteQueue> writes;
    std::unique_ptr<Listeners> listeners;
    std::unique_ptr<SyncedCopies> copies;
    PushKeys pushKeys;
};

}  // namespace services
