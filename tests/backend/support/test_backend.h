#pragma once

#include "backend/support/client.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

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

// `text` with each `$name` replaced by `id`.
inline std::string WithId(std::string text, std::string_view name, std::string_view id) {
    const std::string word = "$" + std::string(name);
    for (std::size_t at = 0; (at = text.find(word, at)) != std::string::npos;) {
        text.replace(at, word.size(), id);
    }
    return text;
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

// A write request as a game sends it, for a test that sends it as it is.
inline Json BatchMessage(std::int64_t id, std::string_view stream, std::int64_t seq,
                         const Json& writes) {
    return {{"id", id}, {"op", "write"}, {"stream", stream}, {"seq", seq}, {"writes", writes}};
}

// While full, no file of this process may grow past half a megabyte, so that a large write fails
// as it would on a full disk. It has room again when freed or gone.
class FullDisk {
public:
    FullDisk() { getrlimit(RLIMIT_FSIZE, &roomy); }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { Free(); }

    void Fill() {
        const rlimit tight{500'000, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        isFull = true;
    }

    void Free() {
        if (std::exchange(isFull, false)) {
            setrlimit(RLIMIT_FSIZE, &roomy);
        }
    }

private:
    rlimit roomy{};
    bool isFull = false;
};

}  // namespace backend::test
