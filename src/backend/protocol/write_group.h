#pragma once

#include <functional>
#include <string>
#include <vector>

namespace backend {

class Database;

// Batches, of any number of sessions, that wait to share one commit and so one wait for the disk.
class WriteGroup {
public:
    struct Batch {
        std::string logKey;  // the record that applying it reads first
        // Gives the answer, also to a failure. It is called again if the commit fails.
        std::function<std::string()> apply;
        std::function<void(std::string)> answer;
    };

    explicit WriteGroup(Database& database) : database(database) {}

    // Batches that are added during `work` wait for its end; any other is committed at once.
    void Gather(const std::function<void()>& work);
    void Add(Batch batch);
    // Runs `action` once the batches that wait have been committed, or at once if none do. Batches
    // that it adds share a commit with those of the other actions.
    void AfterCommit(std::function<void()> action);

private:
    // Applies and answers all that wait.
    void Commit();
    std::vector<std::string> ApplyTogether(const std::vector<Batch>& batches);

    Database& database;
    bool isGathering = false;
    std::vector<Batch> waiting;
    std::vector<std::function<void()>> afterCommit;
};

}  // namespace backend
