/*
 * Turns the event odds in the data file into typed tables and answers lookups by business and goon
 * type. The file stores a level from 0 to 9 for each pairing, and that level serves both as an
 * index into the chances used by the draw and as the source of the percentage shown to players.
 * Enum values index the arrays directly, so the order in which the tables are filled matters.
 */
#include "game/city/events/prd_settings.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"

namespace game {
namespace {

using engine::DataNode;

// One entry per level, in the order of NominalChanceLevel.
constexpr std::array NOMINAL_CHANCE_VALUES = {
    0.003801658f, 0.014745845f, 0.032220915f, 0.055704042f, 0.084744088f,
    0.118949190f, 0.157983094f, 0.201547414f, 0.249306992f, 0.302103013f,
};

constexpr int PERCENT_PER_LEVEL = 5;

int Percent(NominalChanceLevel level) {
    // Level 0 shows 5 per cent, level 9 shows 50.
    return PERCENT_PER_LEVEL * (static_cast<int>(level) + 1);
}

NominalChanceLevel ReadLevel(const DataNode& node) {
    const auto level = static_cast<NominalChanceLevel>(node.Int());
    // The range is checked while reading because the level later indexes NOMINAL_CHANCE_VALUES
    // with no check of its own.
    node.Require(level >= NominalChanceLevel::Five && level <= NominalChanceLevel::Fifty,
                 "must be from 0 to 9");
    return level;
}

PRDSettings::LevelsByBusiness ReadLevels(const DataNode& goon) {
    const auto read = [](const DataNode& business) {
        return Luck<NominalChanceLevel>{ReadLevel(business["positive"]),
                                        ReadLevel(business["negative"])};
    };
    // The position in this list is what the numeric value of the business type selects.
    return {read(goon["Legal"]), read(goon["SemiLegal"]), read(goon["Illegal"])};
}

PRDSettings Load() {
    const DataNode data = DataNode::Load("data/city/random_events.json");
    const DataNode levels = data["chanceLevels"];
    const auto weight = [&data](std::string_view event) { return data["weights"][event].Float(); };
    // Goon types go by position too, and each row of weights follows the order of the event tables
    // in random_event_system.cpp.
    return {
        {ReadLevels(levels["Manager"]), ReadLevels(levels["Schemer"]),
         ReadLevels(levels["Brawler"])},
        {weight("fundsRecieved"), weight("businessBooming"), weight("upgradesCheaper")},
        {weight("fundsLost"), weight("goonArrested"), weight("buildingShutdown")},
    };
}

}  // namespace

const PRDSettings& PRDSettings::Get() {
    static const engine::FreshlyRead<PRDSettings> settings(Load);
    return settings.Get();
}

Luck<float> PRDSettings::GetNominalChanceValues(BusinessType business, GoonType goon) const {
    const auto [positive, negative] =
        chanceLevels[static_cast<int>(goon)][static_cast<int>(business)];
    return {NOMINAL_CHANCE_VALUES[static_cast<int>(positive)],
            NOMINAL_CHANCE_VALUES[static_cast<int>(negative)]};
}

Luck<int> PRDSettings::GetNominalChanceLevelForDisplay(BusinessType business, GoonType goon) const {
    const auto [positive, negative] =
        chanceLevels[static_cast<int>(goon)][static_cast<int>(business)];
    return {Percent(positive), Percent(negative)};
}

}  // namespace game
