#include "backend/storage/writer_thread.h"

#include <exception>

namespace backend {

WriterThread::~WriterThread() {
    Finish(std::chrono::hours(1));
    thread.request_stop();
    thread.join();
}

void WriterThread::Hand(std::function<void()> next) {
    {
        const std::lock_guard lock(mutex);
        work = std::move(next);
    }
    changed.notify_all();
}

bool WriterThread::Finish(std::chrono::nanoseconds wait) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, wait, [&] { return !work; });
}

std::optional<std::string> WriterThread::Failure() const {
    const std::lock_guard lock(mutex);
    return failure;
}

void WriterThread::Forget() {
    const std::lock_guard lock(mutex);
    failure.reset();
}

void WriterThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [&] { return static_cast<bool>(work); })) {
        lock.unlock();
        std::optional<std::string> failed;
        try {
            work();
        } catch (const std::exception& error) {
            failed = error.what();
        }
        lock.lock();
        if (failed) {
            failure = std::move(failed);
        }
        work = nullptr;
        changed.notify_all();
    }
}

}  // namespace backend
