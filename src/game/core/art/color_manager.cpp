/*
 * Reads the palette file into ColorData and answers colour lookups from it. A content type is
 * first mapped to a gradient by GradientOf, and the gradient's position in its enum then picks the
 * colour from gradientColors. Both lookups get their data through Colors().
 */
#include "game/core/art/color_manager.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"

namespace game::ColorManager {
namespace {

// Keeps the file's order, on which lookups by enum value or rank depend.
std::vector<engine::Color> ReadColors(const std::vector<engine::DataNode>& items) {
    std::vector<engine::Color> colors;
    for (const auto& item : items) {
        colors.push_back(item.AsColor());
    }
    return colors;
}

ColorData ReadColorData() {
    const auto data = engine::DataNode::Load("data/core/colors.json");
    // The numbers given to Items are the lengths that the lists should have, such as 6 for the six
    // gradients. A value added to one of those enums needs a colour in the file and a higher
    // number here.
    return {
        .greenUI = data["greenUI"].AsColor(),
        .dailyMissionsColor = data["dailyMissionsColor"].AsColor(),
        .weeklyMissionsColor = data["weeklyMissionsColor"].AsColor(),
        .gradientColors = ReadColors(data["gradientColors"].Items(6)),
        .rarityColors = ReadColors(data["rarityColors"].Items(4)),
        .managementQualitySliderColors = ReadColors(data["managementQualitySliderColors"].Items(5)),
        .fightSeverityColorsWhenYouLose =
            ReadColors(data["fightSeverityColorsWhenYouLose"].Items(3)),
        .fightSeverityColorsWhenYouWin = ReadColors(data["fightSeverityColorsWhenYouWin"].Items(3)),
        .clubColors = ReadColors(data["clubColors"].Items(32)),
        .clubRoleColors = ReadColors(data["clubRoleColors"].Items(4)),
        .clubAvailabilityColors = ReadColors(data["clubAvailabilityColors"].Items(3)),
    };
}

GradientBackgroundColor GradientOf(ContentType contentType) {
    using enum ContentType;
    switch (contentType) {
        case Cash2HoursProduction:
        case Cash4HoursProduction:
        case Cash8HoursProduction:
        case LesserItemSafes:
            return GradientBackgroundColor::Green;
        case Torches2HoursProduction:
        case Torches4HoursProduction:
        case Torches8HoursProduction:
        case LesserConsumableSafes:
        case GreaterConsumableSafes:
            return GradientBackgroundColor::Red;
        case BronzeSafes:
            return GradientBackgroundColor::Bronze;
        case GoldSafes:
        case PVETakebackConsumables:
            return GradientBackgroundColor::Gold;
        case DiamondSafes:
            return GradientBackgroundColor::Cyan;
        // A content type not named above falls back to white, so a new one works without a case of
        // its own.
        default:
            return GradientBackgroundColor::White;
    }
}

}  // namespace

const ColorData& Colors() {
    // Made on the first call, not at program start.
    static const engine::FreshlyRead<ColorData> colorData(ReadColorData);
    return colorData.Get();
}

engine::Color GetGradientColor(GradientBackgroundColor gradient) {
    // The file must list the gradients in the enum's order. DiamondSafes, for example, maps to
    // Cyan, which is position 4 and so the fifth colour. A position past the end makes at() throw.
    return Colors().gradientColors.at(static_cast<std::size_t>(gradient));
}

engine::Color FindColorOfContentType(ContentType contentType) {
    return GetGradientColor(GradientOf(contentType));
}

}  // namespace game::ColorManager
