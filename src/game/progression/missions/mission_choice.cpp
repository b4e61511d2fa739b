/*
 * Chooses the template for a free slot. A forced mission goes first; failing that, the regular
 * templates that are not in play and of another type are shuffled, and the first that passes the
 * player's limits and the group limits is taken. If none passes within the tries, a mission is
 * still returned and the choice is marked exhausted. The catalogue is only read, so its
 * startedMission marks must be up to date before the call.
 */
#include "game/progression/missions/mission_choice.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/core/profile/mission_levels.h"

namespace game {
namespace {

constexpr std::array MAX_SAFE_MISSIONS = {1, 1, 2};  // By city of the county.
constexpr int MAX_IN_PLAY_OF_A_GROUP = 2;
constexpr int TRIES = 10;

int CityOf(const MissionSituation& situation) {
    // Repeats with each county: with three cities to a county, levels 1, 4 and 7 are all city 1.
    return situation.missionLevel % CITIES_PER_COUNTY;
}

// A row that has been passed stays due for as long as its building is not bought.
bool IsDue(const BuyBuildingMissionSettingsData& row, const MissionSituation& situation) {
    // Pairs compare by city first and then by sublevel. At city 1, sublevel 4, a row for (1, 4) is
    // due even if its building is bought, (1, 2) and (0, 6) only if it is not, and (2, 0) not yet.
    const std::pair at(row.cityLevel, row.missionSubLevel);
    const std::pair now(CityOf(situation), situation.sublevel);
    return at == now || (at < now && !situation.boughtBuildings.contains(row.buildingId));
}

std::optional<MissionData> ForcedMission(const MissionCatalogue& catalogue,
                                         const MissionSituation& situation) {
    if (situation.stadiumIsDue) {
        return catalogue.allMissions[MissionData::WIN_STADIUM];
    }
    MissionData purchase = catalogue.allMissions[MissionData::BUY_BUILDING];
    for (const auto& row : catalogue.buyBuildingMissionSettingsDatas) {
        // One template serves every purchase, so a second waits until the first is no longer
        // started. The first due row in the catalogue's order wins.
        if (!purchase.startedMission && IsDue(row, situation)) {
            purchase.buildingId = row.buildingId;
            return purchase;
        }
    }
    for (const auto& row : catalogue.totalBuildingLevelSettingDatas) {
        if (situation.missionLevel > FIRST_CITY_LEVEL && row.cityLevel == CityOf(situation) &&
            row.missionSubLevel == situation.sublevel) {
            MissionData total = catalogue.allMissions[MissionData::TOTAL_BUILDING_LEVEL];
            total.missionGoal = row.totalBuildingLevelGoal;
            return total;
        }
    }
    return std::nullopt;
}

std::vector<MissionData> RegularPool(const MissionCatalogue& catalogue, MissionType solved) {
    std::vector<MissionData> pool = catalogue.allMissions;
    std::erase_if(pool, [solved](const MissionData& mission) {
        return mission.tutorialMission || mission.forcedMission || mission.startedMission ||
               mission.missionType == solved;
    });
    return pool;
}

const MissionData& Fallback(const MissionCatalogue& catalogue) {
    const auto first = catalogue.allMissions.begin();
    // Takes the first of templates 0 and 1 that is not in play, or template 2 if both are, so the
    // catalogue needs at least three.
    return *std::ranges::find(first, first + 2, false, &MissionData::startedMission);
}

bool IsInAFullGroup(const MissionData& mission, const MissionCatalogue& catalogue) {
    const auto isStarted = [&](int id) { return catalogue.allMissions[id].startedMission; };
    // A group of ids 0, 3 and 4 with 0 and 3 in play shuts out 4.
    const auto shutsItOut = [&](const std::vector<int>& group) {
        return std::ranges::count(group, mission.missionID) > 0 &&
               std::ranges::count_if(group, isStarted) >= MAX_IN_PLAY_OF_A_GROUP;
    };
    return shutsItOut(catalogue.cashMissions) || shutsItOut(catalogue.torchesMissions);
}

bool IsAvailable(MissionType type, const MissionSituation& situation) {
    switch (type) {
        case MissionType::PVE:
            return situation.pveAvailable;
        case MissionType::PVP:
            return situation.pvpAvailable;
        case MissionType::Cash:
        case MissionType::BuildingUpgrade:
            return !situation.boughtBuildings.empty();
        case MissionType::Safe:
            return situation.safeMissionCounter < MAX_SAFE_MISSIONS.at(CityOf(situation));
        default:
            return true;
    }
}

}  // namespace

MissionChoice GetRandomMissionType(const MissionCatalogue& catalogue,
                                   const MissionSituation& situation, MissionType solved,
                                   engine::Random& random) {
    if (const auto forced = ForcedMission(catalogue, situation)) {
        return {*forced};
    }
    std::vector<MissionData> pool = RegularPool(catalogue, solved);
    if (pool.empty()) {
        return {Fallback(catalogue)};
    }
    random.Shuffle(pool);
    for (int tries = 0; tries < TRIES; ++tries) {
        // The index wraps round in a small pool: with four missions, try 4 is index 0 again.
        const MissionData& candidate = pool[tries % pool.size()];
        if (IsAvailable(candidate.missionType, situation) &&
            !IsInAFullGroup(candidate, catalogue)) {
            return {candidate};
        }
    }

    // Any mission is better than an empty slot, but an upgrade needs a building.
    const MissionData& last = pool[TRIES % pool.size()];
    // The last resort may break the limits on groups, safes and fights; only an upgrade without a
    // building is swapped for the fallback.
    const bool lacksBuilding =
        last.missionType == MissionType::BuildingUpgrade && situation.boughtBuildings.empty();
    return {lacksBuilding ? Fallback(catalogue) : last, true};
}

}  // namespace game
