#include "services/device/device_files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "services/connection/json_text.h"

namespace services {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MAX_LOG_BYTES = 4 << 20;
constexpr mode_t OWNER_ONLY = 0600;

enum class Writing { AppendLazily, ReplaceDurably };

void WriteLine(const fs::path& path, const std::string& text, Writing writing) {
    fs::create_directories(path.parent_path());
    const bool appends = writing == Writing::AppendLazily;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (appends ? O_APPEND : O_TRUNC);
    const int descriptor = open(path.c_str(), flags, OWNER_ONLY);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(
        descriptor < 0 ? nullptr : fdopen(descriptor, appends ? "a" : "w"), fclose);
    if (!file || fprintf(file.get(), "%s\n", text.c_str()) < 0 || fflush(file.get()) != 0 ||
        (!appends && fsync(descriptor) != 0)) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
}

}  // namespace

DeviceFiles::DeviceFiles(fs::path folder)
    : folder(std::move(folder)), thread([this](std::stop_token stop) { Work(std::move(stop)); }) {}

DeviceFiles::~DeviceFiles() = default;

nlohmann::json DeviceFiles::Read(std::string_view name) const {
    std::ifstream stream(folder / name);
    if (!stream) {
        return nlohmann::json::object();
    }
    nlohmann::json content = nlohmann::json::parse(stream, nullptr, false);
    if (!content.is_object()) {
        engine::Log::Warning("{} is damaged and is ignored.", (folder / name).string());
        return nlohmann::json::object();
    }
    return content;
}

void DeviceFiles::Replace(std::string_view name, const nlohmann::json& content) {
    Post([path = folder / name, text = ToText(content)] {
        const fs::path draft = path.string() + ".new";
        WriteLine(draft, text, Writing::ReplaceDurably);
        fs::rename(draft, path);
    });
}

void DeviceFiles::Append(std::string_view name, const nlohmann::json& line) {
    Post([path = folder / name, text = ToText(line)] {
        if (fs::exists(path) && fs::file_size(path) > MAX_LOG_BYTES) {
            fs::rename(path, path.string() + ".old");
        }
        WriteLine(path, text, Writing::AppendLazily);
    });
}

void DeviceFiles::WaitUntilWritten() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return chores.empty(); });
}

void DeviceFiles::Post(std::function<void()> chore) {
    const std::scoped_lock lock(mutex);
    chores.push_back(std::move(chore));
    changed.notify_all();
}

void DeviceFiles::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !chores.empty(); })) {
        const std::function<void()> chore = std::move(chores.front());
        lock.unlock();
        try {
            chore();
        } catch (const std::system_error& error) {
            engine::Log::Error("A file could not be written: {}", error.what());
        }
        lock.lock();
        chores.pop_front();
        changed.notify_all();
    }
}

}  // namespace services
