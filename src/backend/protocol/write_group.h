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
    // Applies and answers all that wait.
    void Commit();

private:
    std::vector<std::string> ApplyTogether(const std::vector<Batch>& batches);

    Database& database;
    bool isGathering = false;
    std::vector<Batch> waiting;
};

}  // namespace backend
