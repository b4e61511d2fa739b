#pragma once

#include "backend/support/client.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace backend::test {

// A folder that is removed with all in it.
struct ScratchFolder {
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "torchtown-backend-XXXXXX";
        path = mkdtemp(name.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

inline Options QuickOptions(const std::filesystem::path& dataFolder = {}) {
    return {.dataFolder = dataFolder, .cheapPasswordHashing = true, .skipDiskSync = true};
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

inline Client Guest(Backend& backend) {
    Client client(ConnectInProcess(backend));
    client.SignInAsGuest();
    return client;
}

inline Json Put(const std::string& path, const Json& value) {
    return {{"path", path}, {"value", value}};
}

inline Json Add(const std::string& path, const Json& amount) {
    return {{"path", path}, {"add", amount}};
}

}  // namespace backend::test
