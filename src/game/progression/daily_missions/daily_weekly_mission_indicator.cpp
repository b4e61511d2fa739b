/*
 * Shows a daily, a weekly or a combined picture depending on which sets still hold an unfinished
 * mission of its type, and hides itself when neither does.
 */
#include "game/core/art/sprite_manager.h"
#include "game/progression/daily_missions/daily_missions_manager.h"

namespace game {

// Marks a button while a daily or weekly mission of its `missionType` is open.
class DailyWeeklyMissionIndicator : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        DailyMissionsManager::OnChanged.Add(this, [this] { UpdateUI(); });
        UpdateUI();
    }

    void UpdateUI() const {
        // Without a manager nothing counts as open; the manager's OnChanged brings the indicator
        // up to date once the sets exist.
        const auto manager = DailyMissionsManager::instance;
        const bool daily = manager && manager->CurrentSet(false).IsOpen(missionType);
        const bool weekly = manager && manager->CurrentSet(true).IsOpen(missionType);
        const SpriteManager& art = SpriteManager::Get();
        Self<Image>().SetSprite(!weekly ? art.dailyMissionIndicator
                                : daily ? art.bothMissionTypesIndicator
                                        : art.weeklyMissionIndicator);
        // The object hides itself here, so it depends on OnChanged still reaching it while
        // inactive.
        SetActive(daily || weekly);
    }

    // A name that matches no type throws while the component is being built.
    const DailyMissionType missionType =
        DailyMissionHelper::TypeNamed(Property<std::string>("missionType"));
};

REGISTER_COMPONENT(DailyWeeklyMissionIndicator);

}  // namespace game
