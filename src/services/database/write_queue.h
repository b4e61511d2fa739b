#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/event.h"
#include "engine/tasks/task.h"
#include "services/database/value.h"

namespace services {

class Connection;
class ServiceError;
struct Request;

struct Write {
    enum class Kind { Set, Add };

    Kind kind = Kind::Set;
    std::string path;
    nlohmann::json value;
};

// The writes that the backend has not answered yet. Those of one frame form a numbered batch, by
// which the backend knows one that is sent again.
class WriteQueue {
public:
    explicit WriteQueue(Connection& connection) : connection(connection) {}

    engine::Task<> Enqueue(Write::Kind kind, const std::string& path, const Value& value);

    bool IsEmpty() const { return batches.empty(); }
    // Whether a pending write may change that node.
    bool Touches(std::string_view path) const;
    std::vector<Write> Pending() const;
    engine::Task<> WhenAnswered();

    engine::Event<const Write&> onApplied;
    // Raised before the tasks of the batch complete.
    engine::Event<> onBatchAnswered;

private:
    struct Batch {
        std::shared_ptr<Request> request;
        std::vector<Write> writes;
        std::vector<engine::Promise<>> outcomes;
        std::size_t bytes = 0;
        engine::Promise<> answered;
    };

    Batch& BatchWithRoomFor(std::size_t bytes);
    // `refusals` maps the index of a write to why it was refused.
    void SettleOldest(const std::map<std::size_t, ServiceError>& refusals);

    Connection& connection;
    std::deque<Batch> batches;
    std::int64_t lastSequence = 0;
};

}  // namespace services
