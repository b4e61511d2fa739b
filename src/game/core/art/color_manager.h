#pragma once

#include <vector>

#include "engine/math/color.h"
#include "game/core/content/content.h"

namespace game {

enum class GradientBackgroundColor { White, Red, Green, Bronze, Cyan, Gold };

// The colours that code chooses between, from data/core/colors.json.
struct ColorData {
    engine::Color greenUI;
    engine::Color dailyMissionsColor;
    engine::Color weeklyMissionsColor;

    std::vector<engine::Color> gradientColors;                  // By GradientBackgroundColor.
    std::vector<engine::Color> rarityColors;                    // By rarity.
    std::vector<engine::Color> managementQualitySliderColors;   // From terrible to great.
    std::vector<engine::Color> fightSeverityColorsWhenYouLose;  // From a close call to a rout.
    std::vector<engine::Color> fightSeverityColorsWhenYouWin;
    std::vector<engine::Color> clubColors;              // By an emblem's colour index.
    std::vector<engine::Color> clubRoleColors;          // By ClubMemberRole.
    std::vector<engine::Color> clubAvailabilityColors;  // By ClubAvailability.
};

// The palette, which lasts as long as the process and so needs no scene.
namespace ColorManager {

const ColorData& Colors();

engine::Color GetGradientColor(GradientBackgroundColor gradient);

// The backdrop of a reward cell.
engine::Color FindColorOfContentType(ContentType contentType);

}  // namespace ColorManager
}  // namespace game
