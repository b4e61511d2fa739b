#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace backend {

// Does one piece of work at a time on a thread of its own, and keeps what made the last one fail.
class WriterThread {
public:
    WriterThread() : thread([this](std::stop_token stop) { Run(stop); }) {}
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;
    // Finishes the work in hand first.
    ~WriterThread();

    // Only once the last work has finished.
    void Hand(std::function<void()> work);
    // Waits at most `wait` for the work in hand, and tells whether it has finished.
    bool Finish(std::chrono::nanoseconds wait);
    // Why the last work failed, if it did, until `Forget` is called.
    std::optional<std::string> Failure() const;
    void Forget();

private:
    void Run(const std::stop_token& stop);

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::function<void()> work;
    std::optional<std::string> failure;
    std::jthread thread;  // last, so that it starts when all else is there
};

}  // namespace backend
