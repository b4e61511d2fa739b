#include "game/city/events/prd_settings.h"

#include "engine/data/data_node.h"

namespace game {
namespace {

using engine::DataNode;

constexpr std::array NOMINAL_CHANCE_VALUES = {
    0.003801658f, 0.014745845f, 0.032220915f, 0.055704042f, 0.084744088f,
    0.118949190f, 0.157983094f, 0.201547414f, 0.249306992f, 0.302103013f,
};

int ReadLevel(const DataNode& node) {
    node.Require(node.Int() >= 0 && node.Int() < std::ssize(NOMINAL_CHANCE_VALUES),
                 "must be from 0 to 9");
    return node.Int();
}

std::array<ChanceLevels, 3> ReadLevels(const DataNode& goon) {
    const auto read = [](const DataNode& business) {
        return ChanceLevels{ReadLevel(business["positive"]), ReadLevel(business["negative"])};
    };
    return {read(goon["Legal"]), read(goon["SemiLegal"]), read(goon["Illegal"])};
}

PRDSettings Load() {
    const DataNode data = DataNode::Load("data/city/random_events.json");
    const DataNode levels = data["chanceLevels"];
    const auto weight = [&data](std::string_view event) { return data["weights"][event].Float(); };
    return {
        {ReadLevels(levels["Manager"]), ReadLevels(levels["Schemer"]),
         ReadLevels(levels["Brawler"])},
        {weight("fundsRecieved"), weight("businessBooming"), weight("upgradesCheaper")},
        {weight("fundsLost"), weight("goonArrested"), weight("buildingShutdown")},
    };
}

}  // namespace

int NominalChancePercent(int level) {
    return 5 * level + 5;
}

float NominalChanceValue(int level) {
    return NOMINAL_CHANCE_VALUES.at(level);
}

const PRDSettings& PRDSettings::Get() {
    static const PRDSettings settings = Load();
    return settings;
}

ChanceLevels PRDSettings::Levels(GoonType goon, BusinessType business) const {
    return chanceLevels[static_cast<int>(goon)][static_cast<int>(business)];
}

}  // namespace game
