#pragma once

#include <memory>
#include <string_view>

#include "services/database/reference.h"

namespace services {

class Connection;
class Listeners;
class PushKeys;
class WriteQueue;
enum class ListenerKind;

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

    bool HasPendingWrites() const;
    // Completes when every write made so far has been acknowledged or refused.
    engine::Task<> WaitForPendingWrites();

private:
    friend class Query;
    friend class Reference;

    Connection& connection;
};

}  // namespace services
