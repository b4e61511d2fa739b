#pragma once

#include <filesystem>

namespace backend {

// Opens, or makes, a file that only this user may read and write, and throws if it cannot.
int OpenPrivateFile(const std::filesystem::path& file);

// The folder that a backend keeps its files in, made if need be. An exclusive one is locked against
// other exclusive ones for as long as it lives. With an empty path there are no files.
class DataFolder {
public:
    DataFolder(std::filesystem::path path, bool exclusive);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Makes the file if it is missing.
    std::filesystem::path PrepareDatabaseFile() const;
    std::filesystem::path Outbox() const;

private:
    std::filesystem::path path;
    int lock = -1;
};

}  // namespace backend
