/*
 * Keeps the achievements in memory as definitions joined with the unlocked ids read from the
 * device. The constructor does the joining, and after that IsUnlocked and ShowOverview read just
 * the memory. Unlock changes the memory first, then rewrites the file from it and shows a banner.
 */
#include "services/achievements/local_achievements.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/data/data_node.h"
#include "services/device/device_files.h"
#include "services/screens/screens.h"

namespace services {
namespace {

constexpr std::string_view DEFINITIONS = "data/services/achievements.json";
constexpr std::string_view UNLOCKED_FILE = "achievements.json";

}  // namespace

LocalAchievements::LocalAchievements(Screens& screens, DeviceFiles& files,
                                     std::function<std::string()> deviceId)
    : screens(screens), files(files), deviceId(std::move(deviceId)) {
    const nlohmann::json unlocked = files.Read(UNLOCKED_FILE);
    achievements = Definitions();
    for (Achievement& achievement : achievements) {
        // The presence of the id as a key is what counts, not its value. Saved data that is not an
        // object contains no key, so everything then starts locked.
        achievement.isUnlocked = unlocked.contains(achievement.id);
    }
}

std::vector<Achievement> LocalAchievements::Definitions() {
    return engine::DataNode::Load(DEFINITIONS).List([](const engine::DataNode& node) {
        return Achievement{
            .id = node["id"].Text(),
            .title = node["title"].Text(),
            .description = node["description"].Text(),
            .icon = node["icon"].Text(),
            .isHidden = node.Bool("hidden", false),
        };
    });
}

void LocalAchievements::Unlock(std::string_view id) {
    const auto earned = std::ranges::find(achievements, id, &Achievement::id);
    if (earned == achievements.end()) {
        // An id without a definition throws here, while IsUnlocked answers false for it.
        throw engine::Error(fmt::format("{} has no achievement \"{}\"", DEFINITIONS, id));
    }
    // Returning here keeps a repeated unlock from writing the file and showing the banner again.
    if (earned->isUnlocked) {
        return;
    }
    earned->isUnlocked = true;

    // The file is built anew from the achievements in memory, so a saved id that has no definition
    // any more drops out at the next unlock.
    nlohmann::json unlocked;
    for (const Achievement& achievement : achievements) {
        if (achievement.isUnlocked) {
            unlocked[achievement.id] = true;
        }
    }
    files.Replace(UNLOCKED_FILE, unlocked);
    screens.ShowBanner(earned->icon, "ACHIEVEMENT UNLOCKED!", earned->title);
}

bool LocalAchievements::IsUnlocked(std::string_view id) const {
    const auto found = std::ranges::find(achievements, id, &Achievement::id);
    return found != achievements.end() && found->isUnlocked;
}

void LocalAchievements::ShowOverview() {
    // Works on a copy, since the erasing and reordering below must not touch the achievements that
    // Unlock saves.
    std::vector<Achievement> shown = achievements;
    std::erase_if(shown, [](const Achievement& one) { return one.isHidden && !one.isUnlocked; });
    // Stable, so both groups keep the order of the definitions: A locked, B unlocked, C locked, D
    // unlocked becomes B, D, A, C.
    std::ranges::stable_partition(shown, &Achievement::isUnlocked);
    screens.ShowAchievements(shown);
}

}  // namespace services
