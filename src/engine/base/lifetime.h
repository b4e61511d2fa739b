#pragma once

#include <memory>
#include <vector>

namespace engine {

class TaskState;

// Tells whether a Lifetime still lasts. A token of no owner lasts for ever.
class LifeToken {
public:
    LifeToken() = default;
    explicit LifeToken(std::shared_ptr<const bool> alive) : alive(std::move(alive)) {}

    bool IsAlive() const { return !alive || *alive; }
    bool operator==(const LifeToken&) const = default;

private:
    std::shared_ptr<const bool> alive;
};

// The base of whatever owns listeners and tasks or is kept by Handle: when it ends, its listeners
// are skipped, its member coroutines are stopped and handles to it read as empty.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime();

    static LifeToken TokenOf(const Lifetime* owner);

protected:
    // Ends it ahead of the destructor, while the members of the derived class still exist.
    void EndLifetime();

private:
    friend class TaskState;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    mutable std::vector<std::weak_ptr<TaskState>> tasks;
};

}  // namespace engine
