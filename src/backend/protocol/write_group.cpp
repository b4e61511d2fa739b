/*
 * Lets writes that arrive together share one database commit. During Gather, batches and actions
 * pile up; then rounds of running actions and committing go on until no action is left.
 */
#include "backend/protocol/write_group.h"

#include "backend/tree/database.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace backend {

void WriteGroup::Gather(const std::function<void()>& work) {
    isGathering = true;
    work();
    Commit();
    while (!afterCommit.empty()) {
        // isGathering is still set, so batches and actions that these add wait for the next round
        // instead of running in the midst of this one.
        RunActions();
        Commit();
    }
    isGathering = false;
}

void WriteGroup::RunActions() {
    // Taken out first, since an action may add to the list while this one is walked.
    const std::vector<Action> actions = std::exchange(afterCommit, {});
    std::vector<Path> reads;
    for (const Action& action : actions) {
        if (action.reads) {
            reads.push_back(*action.reads);
        }
    }
    try {
        database.PrefetchTrees(reads);
    } catch (const std::exception&) {
        // Each then reads for itself, and fails with its own answer.
    }
    for (const Action& action : actions) {
        action.run();
    }
    database.ForgetPrefetched();
}

void WriteGroup::Add(Batch batch) {
    waiting.push_back(std::move(batch));
    if (!isGathering) {
        Commit();
    }
}

void WriteGroup::AfterCommit(std::function<void()> action, std::optional<Path> reads) {
    if (isGathering) {
        afterCommit.push_back({std::move(action), std::move(reads)});
    } else {
        action();
    }
}

void WriteGroup::Commit() {
    const std::vector<Batch> batches = std::exchange(waiting, {});
    std::vector<std::string> answers;
    if (batches.size() > 1) {
        answers = ApplyTogether(batches);
    }
    // If they failed together each is tried alone, so that only the one at fault fails.
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // There are no answers for a lone batch either, which goes without the shared transaction.
        batches[i].answer(answers.empty() ? batches[i].apply() : std::move(answers[i]));
    }
}

// The answers, or none if the commit failed.
std::vector<std::string> WriteGroup::ApplyTogether(const std::vector<Batch>& batches) {
    std::vector<std::string> records = alsoRead;
    for (const Batch& batch : batches) {
        records.insert(records.end(), batch.records.begin(), batch.records.end());
    }
    std::vector<std::string> answers;
    try {
        database.Atomically([&] {
            database.PrefetchRecords(records);
            for (const Batch& batch : batches) {
                answers.push_back(batch.apply());
            }
        });
    } catch (const std::exception& error) {
        if (!database.Outage().IsOn()) {
            spdlog::error("A commit of {} batches failed: {}", batches.size(), error.what());
        }
        // Batches may have given answers of success before the commit failed. Those must not go
        // out, as the writes behind them were not committed.
        answers.clear();
    }
    return answers;
}

}  // namespace backend
