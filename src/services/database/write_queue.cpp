#include "services/database/write_queue.h"

#include <algorithm>

#include "engine/base/log.h"
#include "services/connection/connection.h"
#include "services/database/paths.h"

namespace services {
namespace {

// Both lie within the backend's limits for a whole message, which would fail a whole batch.
constexpr std::size_t MAX_BATCH_BYTES = 3 << 20;
constexpr int MAX_DEPTH = 32;
constexpr std::size_t BYTES_AROUND_A_WRITE = 24;

nlohmann::json Parse(const Value& value, std::size_t bytes) {
    if (bytes > MAX_BATCH_BYTES) {
        throw ServiceError("invalid", "The value is too large.");
    }
    const auto checkDepth = [](int depth, auto, auto&) {
        return depth <= MAX_DEPTH ? true : throw ServiceError("invalid", "The value is too deep.");
    };
    nlohmann::json parsed = nlohmann::json::parse(value.RawJson(), checkDepth, false);
    if (parsed.is_discarded()) {
        throw ServiceError("invalid", "The value is not JSON.");
    }
    return parsed;
}

// Most writes are not awaited, so the log is the only place where a refusal shows.
void Refuse(const engine::Promise<>& outcome, std::string_view path, const ServiceError& error) {
    engine::Log::Warning("The write to {} failed: {}", path, error.what());
    outcome.Reject(std::make_exception_ptr(error));
}

}  // namespace

engine::Task<> WriteQueue::Enqueue(Write::Kind kind, const std::string& path, const Value& value) {
    const engine::Promise<> outcome;
    const std::size_t bytes = path.size() + value.RawJson().size() + BYTES_AROUND_A_WRITE;
    try {
        Write write{kind, path, Parse(value, bytes)};
        Batch& batch = BatchWithRoomFor(bytes);
        batch.request->message["writes"].push_back(
            {{"path", path}, {kind == Write::Kind::Add ? "add" : "value", write.value}});
        batch.writes.push_back(std::move(write));
        batch.outcomes.push_back(outcome);
        batch.bytes += bytes;
    } catch (const ServiceError& error) {
        Refuse(outcome, path, error);
    }
    return outcome.GetTask();
}

bool WriteQueue::Touches(std::string_view path) const {
    return std::ranges::any_of(batches, [&](const Batch& batch) {
        return std::ranges::any_of(batch.writes,
                                   [&](const Write& write) { return Overlap(write.path, path); });
    });
}

std::vector<Write> WriteQueue::Pending() const {
    std::vector<Write> pending;
    for (const Batch& batch : batches) {
        pending.insert(pending.end(), batch.writes.begin(), batch.writes.end());
    }
    return pending;
}

engine::Task<> WriteQueue::WhenAnswered() {
    return batches.empty() ? engine::Task<>() : batches.back().answered.GetTask();
}

WriteQueue::Batch& WriteQueue::BatchWithRoomFor(std::size_t bytes) {
    if (!batches.empty() && !batches.back().request->isSealed &&
        batches.back().bytes + bytes <= MAX_BATCH_BYTES) {
        return batches.back();
    }
    const auto onResult = [this](nlohmann::json& result) {
        std::map<std::size_t, ServiceError> refusals;
        for (const nlohmann::json& refusal : result["refused"]) {
            refusals.emplace(refusal.value("index", 0),
                             ServiceError(refusal.value("code", ""), refusal.value("message", "")));
        }
        SettleOldest(refusals);
    };
    const auto onError = [this](const ServiceError& error) {
        ServiceError ofTheBatch = error;
        ofTheBatch.wholeBatch = true;
        std::map<std::size_t, ServiceError> refusals;
        for (std::size_t index = 0; index < batches.front().writes.size(); ++index) {
            refusals.emplace(index, ofTheBatch);
        }
        SettleOldest(refusals);
    };
    batches.push_back({.request = connection.Ask({
                           .message = {{"op", "write"}, {"seq", ++lastSequence}},
                           .onResult = onResult,
                           .onError = onError,
                           .retriesUnavailable = true,
                       })});
    return batches.back();
}

void WriteQueue::SettleOldest(const std::map<std::size_t, ServiceError>& refusals) {
    const Batch batch = std::move(batches.front());
    batches.pop_front();
    for (std::size_t index = 0; index < batch.writes.size(); ++index) {
        if (!refusals.contains(index)) {
            onApplied.Raise(batch.writes[index]);
        }
    }
    onBatchAnswered.Raise();
    for (std::size_t index = 0; index < batch.writes.size(); ++index) {
        if (const auto refusal = refusals.find(index); refusal != refusals.end()) {
            Refuse(batch.outcomes[index], batch.writes[index].path, refusal->second);
        } else {
            batch.outcomes[index].Resolve();
        }
    }
    batch.answered.Resolve();
}

}  // namespace services
