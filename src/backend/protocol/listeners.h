#pragma once

#include "backend/protocol/reads.h"

#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace backend {

class Listeners;

enum class ListenerKind { Value, ChildAdded, ChildChanged };

// One client's watch on a node. It remembers digests of what the client has heard, and so sends
// only real changes.
class Listener {
public:
    struct Settings {
        std::int64_t id = 0;
        ListenerKind kind = ListenerKind::Value;
        Read read;
        std::function<bool()> mayRead;
        std::function<void(const Json&)> send;
    };

    Listener(Listeners& registry, Settings settings);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    // Sends what is new to the client. `touched` narrows down the children to look at.
    void Refresh(const std::set<std::string, KeyOrder>* touched = nullptr);

private:
    friend class Listeners;

    void RefreshValue();
    void RefreshAllChildren();
    void RefreshChild(const std::string& key);

    Listeners& registry;
    Settings settings;
    std::uint64_t serial = 0;
    bool inDoubt = true;  // changes may have been missed, so the next refresh looks at everything
    std::optional<std::size_t> heardValue;
    std::unordered_map<std::string, std::size_t> heardChildren;
};

// Every session's listeners, found by the paths that they watch.
class Listeners {
public:
    explicit Listeners(Database& database) : database(database) {}

    // Refreshes those that the changes concern, oldest first. Never throws.
    void Notify(std::span<const std::string> changedCodes);

private:
    friend class Listener;

    struct Due {
        Listener* listener = nullptr;
        bool whole = false;
        std::set<std::string, KeyOrder> children;
    };

    void Collect(std::string_view changed, std::map<std::uint64_t, Due>& due) const;

    Database& database;
    // By the code of what they watch, and then by serial.
    std::map<std::string, std::map<std::uint64_t, Listener*>, std::less<>> byCode;
    std::set<Listener*> silenced;  // those whose player may not read at present
    std::uint64_t lastSerial = 0;
};

}  // namespace backend
