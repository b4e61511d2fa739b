/*
 * Keeps pending reminders in a map by id, each with a due time on the device's clock instead of a
 * remaining delay, so a time saved in one run still means the same moment in the next. The
 * constructor fills the map from disk, Schedule and Cancel change it in memory, and ShowDue takes
 * out what has come due. The file changes only in SaveChanges, which does nothing unless a shared
 * flag says that the map was touched.
 */
#include "services/notifications/local_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "services/device/device_files.h"

namespace services {
namespace {

constexpr std::string_view PENDING_FILE = "notifications.json";
// Any later, and the player has already come back by themselves.
constexpr std::int64_t MAX_LATENESS_MS = 60'000;

}  // namespace

LocalNotifications::LocalNotifications(DeviceFiles& files, Show show)
    : files(files), show(std::move(show)) {
    try {
        nlohmann::json saved = files.Read(PENDING_FILE);
        // A file without "pending" gives null here, which iterates as empty.
        for (const nlohmann::json& entry : saved["pending"]) {
            // A missing key or a wrong type throws, so reading stops at the first bad entry and
            // those before it are kept.
            pending[entry.at("id")] = {entry.at("title"), entry.at("body"), entry.at("dueAt")};
        }
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning("{} is damaged: {}", PENDING_FILE, error.what());
    }
}

void LocalNotifications::Schedule(int id, std::string title, std::string body,
                                  std::chrono::milliseconds delay) {
    pending[id] = {std::move(title), std::move(body),
                   engine::Time::DeviceTimestamp() + delay.count()};
    hasChanged = true;
}

void LocalNotifications::Cancel(int id) {
    hasChanged |= pending.erase(id) > 0;
}

void LocalNotifications::ShowDue() {
    const std::int64_t now = engine::Time::DeviceTimestamp();
    for (auto entry = pending.begin(); entry != pending.end();) {
        if (entry->second.dueAt > now) {
            ++entry;
            continue;
        }
        // `entry++` steps on before the node is taken out, which keeps the iterator valid.
        const Pending due = pending.extract(entry++).mapped();
        hasChanged = true;
        // With now at 100'000, an entry due at 40'000 is still shown, while one due at 39'999 is
        // removed silently.
        if (due.dueAt >= now - MAX_LATENESS_MS) {
            show(due.title, due.body);
        }
    }
}

void LocalNotifications::SaveChanges() {
    if (!std::exchange(hasChanged, false)) {
        return;
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [id, one] : pending) {
        entries.push_back(
            {{"id", id}, {"title", one.title}, {"body", one.body}, {"dueAt", one.dueAt}});
    }
    files.Replace(PENDING_FILE, {{"pending", entries}});
}

}  // namespace services
