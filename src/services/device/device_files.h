#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json_fwd.hpp>

namespace services {

// The small JSON files that the services keep on this device, readable by the user alone. They are
// written in order on a thread of their own, so that no frame waits for the disk.
class DeviceFiles {
public:
    explicit DeviceFiles(std::filesystem::path folder);
    // Finishes the writing.
    ~DeviceFiles();

    // For start-up. A file that is missing, or holds no JSON object, reads as an empty object.
    nlohmann::json Read(std::string_view name) const;

    // A crash leaves either the old content or the new.
    void Replace(std::string_view name, const nlohmann::json& content);
    // Adds a line to a log. A log that has grown large is first moved aside, to "<name>.old".
    void Append(std::string_view name, const nlohmann::json& line);

    void WaitUntilWritten();

private:
    void Post(std::function<void()> chore);
    void Work(std::stop_token stop);

    std::filesystem::path folder;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> chores;  // the first is the one being done
    std::jthread thread;
};

}  // namespace services
