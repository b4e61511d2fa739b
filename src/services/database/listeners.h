#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/lifetime.h"
#include "services/database/reference.h"

namespace services {

class Connection;
class WriteQueue;

enum class ListenerKind { Value, ChildAdded, ChildChanged };

struct Subscription {
    ListenerKind kind = ListenerKind::Value;
    std::string path;
    std::string orderBy;
    nlohmann::json request;  // the path and the query, as the backend takes them
    engine::LifeToken owner;
    SnapshotHandler handler;
    ErrorHandler onError;
    bool isRemoved = false;

    // What has been passed on, so that a new session's first events do not repeat it.
    std::optional<Snapshot> heardValue;
    std::set<std::string> heardChildren;
    bool isCatchingUp = false;
    std::optional<Snapshot> heldValue;

    bool IsActive() const { return !isRemoved && owner.IsAlive(); }
};

// The running listeners. They outlast connections and changes of player, and hear nothing twice.
class Listeners : private engine::Lifetime {
public:
    Listeners(Connection& connection, WriteQueue& writes);

    Listener Add(Subscription subscription);
    // Tells the backend of those that have been removed or have lost their owner.
    void DropEnded();

private:
    void Register(std::shared_ptr<Subscription> subscription);
    void Unregister(int id);
    void RegisterAllAgain();
    void OnRefused(int id, const ServiceError& error);
    void OnEvent(nlohmann::json& event);
    void PassOnHeldValue(Subscription& subscription);

    Connection& connection;
    WriteQueue& writes;
    std::map<int, std::shared_ptr<Subscription>> subscriptions;  // by the id that the backend knows
    int lastId = 0;
};

}  // namespace services
