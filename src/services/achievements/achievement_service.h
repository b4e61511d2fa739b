#pragma once

#include <string>
#include <string_view>

namespace services {

// The platform's achievements. Their ids and texts are in assets/data/services/achievements.json.
class AchievementService {
public:
    virtual ~AchievementService() = default;

    // Unlocking one again does nothing.
    virtual void Unlock(std::string_view id) = 0;
    virtual bool IsUnlocked(std::string_view id) const = 0;
    virtual void ShowOverview() = 0;

    // What the service knows this player by.
    virtual std::string TokenId() const = 0;
};

}  // namespace services
