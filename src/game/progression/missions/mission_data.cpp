/*
 * Reads the mission catalogue from its data file, and stores the started and finished marks of
 * missions. The templates are read first, because the first city's missions are built from them
 * and the group lists are checked against them. The checks on reading let other code use a
 * mission's id as an index into the templates.
 */
#include "game/progression/missions/mission_data.h"

#include <map>

#include "engine/data/data_node.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/progression/missions/mission_rules.h"

namespace game {
namespace {

using engine::DataNode;

MissionType ReadType(const DataNode& node) {
    using enum MissionType;
    static const std::map<std::string, MissionType> types = {
        {"SpendTorches", SpendTorches},
        {"PVP", PVP},
        {"PVE", PVE},
        {"EarnTorches", EarnTorches},
        {"Cash", Cash},
        {"Safe", Safe},
        {"BuildingUpgrade", BuildingUpgrade},
        {"BuyBuilding", BuyBuilding},
        {"WinStadium", WinStadium},
        {"TotalBuildingLevel", TotalBuildingLevel},
    };
    const auto found = types.find(node.Text());
    // The next line dereferences found, so this relies on Require not returning when its condition
    // fails.
    node.Require(found != types.end(), "is not a type of mission");
    return found->second;
}

void ReadGoalAndReward(const DataNode& node, MissionData& mission) {
    static constexpr std::string_view REWARDS[] = {
        "Cash", "Torches", "BronzeSafe", "SilverSafe", "Diamonds", "GoldSafe", "DiamondSafe"};
    mission.missionGoal = node["goal"].Int();
    mission.rewardType = node["reward"].OneOf<MissionRewardType>(REWARDS);
    mission.rewardAmount = node["amount"].Double();
    // Other types keep the default buildingId, and a building given for them in the data is not
    // read.
    if (IsAboutABuilding(mission.missionType)) {
        mission.buildingId = node["building"].Int();
    }
}

std::vector<MissionData> ReadTemplates(const DataNode& list) {
    std::vector<MissionData> templates;
    for (const DataNode& node : list.Items()) {
        MissionData mission{
            .missionID = node["id"].Int(),
            .missionType = ReadType(node["type"]),
            .missionName = node["name"].Text(),
            .missionIcon = node["icon"].Text(),
            .tutorialMission = node.Bool("tutorial", false),
            .forcedMission = node.Bool("forced", false),
        };
        // Ids serve as indexes into the list: the sixth entry must have id 5.
        node.Require(mission.missionID == std::ssize(templates), "its id must be its position");
        // Lets ReadFirstCityMission find a template by the number of its type. Tutorial templates
        // are exempt, so they can share a type with another template.
        node.Require(
            mission.tutorialMission || mission.missionID == static_cast<int>(mission.missionType),
            "its id must be the number of its type");
        if (mission.HasFixedGoalAndReward()) {
            ReadGoalAndReward(node, mission);
        }
        templates.push_back(mission);
    }
    // Keeps direct lookups by the named ids, such as the one for a total building level, within
    // the list.
    list.Require(templates.size() > MissionData::TOTAL_BUILDING_LEVEL, "a type has no template");
    return templates;
}

MissionData ReadFirstCityMission(const DataNode& node, const std::vector<MissionData>& templates) {
    // The copy keeps the template's id and icon; the name, goal and reward are replaced.
    MissionData mission = templates.at(static_cast<int>(ReadType(node["type"])));
    mission.missionName = node["name"].Text();
    mission.tutorialMission = true;
    ReadGoalAndReward(node, mission);
    return mission;
}

// A row at the city's goal would be handed out again after every claim.
template <class Row>
Row ReadRow(const DataNode& node, std::string_view valueKey, int firstSublevel) {
    const int city = node["city"].Int();
    const int sublevel = node["sublevel"].Int();
    // Must come before the next check, which indexes MISSION_GOALS with city.
    node.Require(city >= 0 && city < std::ssize(MISSION_GOALS), "a county has no such city");
    // With a goal of 10 for the city, sublevels 0 to 9 pass, or 1 to 9 if firstSublevel is 1.
    node.Require(sublevel >= firstSublevel && sublevel < MISSION_GOALS[city],
                 "its sublevel is out of range");
    // The values fill the row by position, so each row type must declare its city, its sublevel
    // and then its building or goal.
    return {city, sublevel, node[valueKey].Int()};
}

}  // namespace

// Tutorial missions alone are saved; for the others the mark lives in memory only, where the
// choice of the next mission reads it.
void MissionData::SetStartedMission(bool started) {
    startedMission = started;
    if (tutorialMission) {
        RealtimeSaveManager::SaveMissionStarted(missionID, started);
    }
}

void MissionData::SetFinishedMission(bool finished) {
    finishedMission = finished;
    if (tutorialMission) {
        RealtimeSaveManager::SaveMissionFinished(missionID, finished);
    }
}

MissionCatalogue MissionCatalogue::Load() {
    const DataNode data = DataNode::Load("data/progression/missions.json");
    MissionCatalogue catalogue{.allMissions = ReadTemplates(data["allMissions"])};
    catalogue.firstTenMissions = data["firstTenMissions"].List(
        [&](const DataNode& node) { return ReadFirstCityMission(node, catalogue.allMissions); });

    const auto readId = [&](const DataNode& node) {
        node.Require(node.Int() >= 0 && node.Int() < std::ssize(catalogue.allMissions),
                     "is not the id of a template");
        return node.Int();
    };
    catalogue.cashMissions = data["cashMissions"].List(readId);
    catalogue.torchesMissions = data["torchesMissions"].List(readId);

    catalogue.buyBuildingMissionSettingsDatas = data["buyBuilding"].List([](const DataNode& node) {
        return ReadRow<BuyBuildingMissionSettingsData>(node, "building", 0);
    });
    // At sublevel 0 three slots are filled together, and each would get the same total.
    catalogue.totalBuildingLevelSettingDatas =
        data["totalBuildingLevel"].List([](const DataNode& node) {
            return ReadRow<TotalBuildingLevelSettingsData>(node, "goal", 1);
        });
    return catalogue;
}

}  // namespace game
