/*
 * Makes the backend's folder and, for an exclusive one, holds a lock on a file in it through an
 * open descriptor. The lock belongs to the open file, not to its presence on disk, so it goes when
 * the process ends and a leftover file blocks nobody.
 */
#include "backend/storage/data_folder.h"

#include "backend/error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace backend {

int OpenPrivateFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw Error(ErrorCode::Unavailable, fmt::format("Cannot open {}: {}.", file.string(),
                                                        std::generic_category().message(errno)));
    }
    return descriptor;
}

DataFolder::DataFolder(std::filesystem::path folder, bool exclusive) : path(std::move(folder)) {
    if (path.empty()) {
        return;
    }
    // A folder that could not be made is not reported here; opening a file in it then fails.
    std::error_code reportedOnOpening;
    std::filesystem::create_directories(path, reportedOnOpening);
    if (!exclusive) {
        return;
    }
    lock = OpenPrivateFile(path / "backend.lock");
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // No destructor runs for an object whose constructor throws, so the descriptor is closed
        // here.
        close(lock);
        throw Error(ErrorCode::Unavailable,
                    fmt::format("Torchtown is already running on the data in {}.", path.string()));
    }
}

DataFolder::~DataFolder() {
    if (lock >= 0) {
        close(lock);
    }
}

std::filesystem::path DataFolder::PrepareDatabaseFile() const {
    if (path.empty()) {
        return path;
    }
    const std::filesystem::path file = path / "backend.sqlite";
    // The database holds the signing key, so it must never be readable by others.
    if (std::error_code reportedOnOpening; !std::filesystem::exists(file, reportedOnOpening)) {
        // An empty file is a valid new database to SQLite, so creating it here settles its
        // permissions before anything is written.
        close(OpenPrivateFile(file));
    }
    return file;
}

std::filesystem::path DataFolder::Outbox() const {
    return path.empty() ? path : path / "outbox";
}

}  // namespace backend
