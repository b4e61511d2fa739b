#pragma once

#include <functional>
#include <vector>

#include "services/achievements/achievement_service.h"

namespace services {

class DeviceFiles;
class Screens;

struct Achievement {
    std::string id;
    std::string title;
    std::string description;
    std::string icon;
    bool isHidden = false;  // left out of the overview while locked
    bool isUnlocked = false;
};

// Stands in for a platform's achievements by keeping them on this device.
class LocalAchievements final : public AchievementService {
public:
    LocalAchievements(Screens& screens, DeviceFiles& files, std::function<std::string()> deviceId);

    // All there are, from data/services/achievements.json, none of them unlocked.
    static std::vector<Achievement> Definitions();

    void Unlock(std::string_view id) override;
    bool IsUnlocked(std::string_view id) const override;
    void ShowOverview() override;
    std::string TokenId() const override { return deviceId(); }

private:
    Screens& screens;
    DeviceFiles& files;
    std::function<std::string()> deviceId;
    std::vector<Achievement> achievements;
};

}  // namespace services
