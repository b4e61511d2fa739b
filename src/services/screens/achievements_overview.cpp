/*
 * Fills the screen in one pass: a slider that runs from 0 to the number of achievements, with the
 * unlocked ones as its value, and a row for each. With 3 of 8 unlocked it reads "3 OF 8 UNLOCKED".
 * Show is for one call per screen, since rows are added to whatever the list holds.
 */
#include "services/screens/achievements_overview.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/achievements/local_achievements.h"

namespace services {

REGISTER_COMPONENT(AchievementsOverview);

void AchievementsOverview::Show(std::span<const Achievement> achievements) {
    const auto unlocked = std::ranges::count_if(achievements, &Achievement::isUnlocked);
    tally.SetRange(0, static_cast<float>(achievements.size()));
    tally.SetValue(static_cast<float>(unlocked));
    tally.Set("text", fmt::format("{} OF {} UNLOCKED", unlocked, achievements.size()));

    for (const Achievement& achievement : achievements) {
        const engine::Object row = engine::Object::Instantiate("AchievementRow", list);
        row.Set("title", achievement.title);
        row.Set("description", achievement.description);
        row.Set("icon", achievement.icon);
        row.Set("unlocked", achievement.isUnlocked);
    }
    closeButton.OnClick(this, [this] { Release(); });
}

}  // namespace services
