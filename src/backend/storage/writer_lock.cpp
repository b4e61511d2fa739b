#include "backend/storage/writer_lock.h"

#include "backend/error.h"
#include "backend/storage/data_folder.h"

#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace backend {
namespace {

constexpr auto PATIENCE = std::chrono::seconds(10);
// Short, so that a process that waits gets in soon after the lock is let go.
constexpr auto RETRY_INTERVAL = std::chrono::microseconds(500);

}  // namespace

WriterLock::WriterLock(const std::filesystem::path& file)
    : file(OpenPrivateFile(file.string() + "-writer")) {}

WriterLock::~WriterLock() {
    close(file);
}

void WriterLock::Take() {
    if (isHeld) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            throw Error(ErrorCode::Unavailable,
                        fmt::format("Cannot take the writers' lock: {}.",
                                    std::generic_category().message(errno)));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error(ErrorCode::Unavailable, "The database failed: database is locked.");
        }
        std::this_thread::sleep_for(RETRY_INTERVAL);
    }
    isHeld = true;
    takenAt = std::chrono::steady_clock::now();
}

void WriterLock::Release() noexcept {
    if (isHeld) {
        flock(file, LOCK_UN);
        isHeld = false;
    }
}

std::chrono::steady_clock::duration WriterLock::HeldFor() const {
    return isHeld ? std::chrono::steady_clock::now() - takenAt
                  : std::chrono::steady_clock::duration::zero();
}

}  // namespace backend
