#pragma once

#include <chrono>
#include <filesystem>

namespace backend {

// Takes turns at writing a store's file between processes. SQLite lets go of its own lock at each
// commit, but a server that commits on a thread of its own reads for its next transaction before
// the last one is committed, and must keep every other writer out until it is done with both.
class WriterLock {
public:
    // Next to `file`, which it makes if need be.
    explicit WriterLock(const std::filesystem::path& file);
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    ~WriterLock();

    // Waits as long as SQLite waits for another writer, and throws after that.
    void Take();
    void Release() noexcept;
    bool IsHeld() const { return isHeld; }
    // How long it has been held at a stretch.
    std::chrono::steady_clock::duration HeldFor() const;

private:
    int file;
    bool isHeld = false;
    std::chrono::steady_clock::time_point takenAt;
};

}  // namespace backend
