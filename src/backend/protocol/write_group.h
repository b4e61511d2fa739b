#pragma once

#include "backend/tree/path.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

// Batches, of any number of sessions, that wait to share one commit and so one wait for the disk.
class WriteGroup {
public:
    struct Batch {
        std::vector<std::string> records;  // that applying it reads
        // Gives the answer, also to a failure. It is called again if the commit fails.
        std::function<std::string()> apply;
        std::function<void(std::string)> answer;
    };

    // `alsoRead` are records that applying almost any batch reads: they are read in one go with
    // the batches' own.
    explicit WriteGroup(Database& database, std::vector<std::string> alsoRead = {})
        : database(database), alsoRead(std::move(alsoRead)) {}

    // Batches that are added during `work` wait for its end; any other is committed at once.
    void Gather(const std::function<void()>& work);
    void Add(Batch batch);
    // Runs `action` once the batches that wait have been committed, or at once if none do. Batches
    // that it adds share a commit with those of the other actions. The subtree that it `reads`
    // first is read in one go with those of the others.
    void AfterCommit(std::function<void()> action, std::optional<Path> reads = {});

private:
    struct Action {
        std::function<void()> run;
        std::optional<Path> reads;
    };

    // Applies and answers all that wait.
    void Commit();
    std::vector<std::string> ApplyTogether(const std::vector<Batch>& batches);
    void RunActions();

    Database& database;
    std::vector<std::string> alsoRead;
    bool isGathering = false;
    std::vector<Batch> waiting;
    std::vector<Action> afterCommit;
};

}  // namespace backend
