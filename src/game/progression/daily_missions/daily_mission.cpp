/*
 * Maps each mission type to its name, icon and texts through one table, and reads the daily and
 * weekly mission pools from a data file. Loading turns type names from the file into enum values
 * through that table, and missions later go back to it for their text and icon. A new type
 * therefore needs a row there before the data can use it.
 */
#include "game/progression/daily_missions/daily_mission.h"

#include <algorithm>

#include "game/core/art/sprite_manager.h"
#include "game/core/text/strings.h"
#include "game/prelude.h"

namespace game {
namespace {

// How one type of mission is named and drawn.
struct Kind {
    DailyMissionType type;
    // Rows hold views of string literals, which last for the whole run, so NameOf can return them
    // as they are.
    std::string_view name;
    // A pointer to a member: the row says which sprite field to use, and Icon reads its value from
    // SpriteManager when asked.
    std::string SpriteManager::*icon;
    Strings::Entry text;
    // A row that gives no singular uses its text for both, as CollectDailyLoginReward does. It has
    // to stay declared after text, because members are initialised in that order.
    Strings::Entry singular = text;
};

const std::vector<Kind>& Kinds() {
    using enum DailyMissionType;
    using Art = SpriteManager;
    namespace Say = Strings;
    // Built on the first call and kept, so references to rows stay valid.
    static const std::vector<Kind> kinds = {
        {WatchFreeSafeAds, "WatchFreeSafeAds", &Art::bronzeSafe, Say::WatchFreeSafeAds,
         Say::WatchFreeSafeAd},
        {CollectDailyLoginReward, "CollectDailyLoginReward", &Art::dailyLogin,
         Say::ClaimYourDailyLoginReward},
        {WatchFreeDiamondsAds, "WatchFreeDiamondsAds", &Art::diamond, Say::WatchFreeDiamondsAds,
         Say::WatchFreeDiamondsAd},
        {MakeAnAttackTeam, "MakeAnAttackTeam", &Art::fightIconBrassKnuckles, Say::MakeAnAttackTeam},
        {JoinClub, "JoinClub", &Art::clubIcon, Say::JoinAClub},
        {SpendConsumables, "SpendConsumables", &Art::consumableSafe, Say::SpendConsumables,
         Say::SpendAConsumable},
        {SellCards, "SellCards", &Art::cards, Say::SellCards, Say::SellACard},
        {MeldCards, "MeldCards", &Art::cards, Say::MeldCards, Say::MeldACard},
        {LevelUpAnyBuilding, "LevelUpAnyBuilding", &Art::levelUpBuilding, Say::LevelUpAnyBuilding},
        {LevelUpAnyGoon, "LevelUpAnyGoon", &Art::levelUpGoon, Say::LevelUpAnyGoon},
        {LevelUpAnyItem, "LevelUpAnyItem", &Art::levelUpItem, Say::LevelUpAnyItem},
        {SpendDiamonds, "SpendDiamonds", &Art::diamond, Say::SpendDiamonds},
        {WinFightsPveOrPvp, "WinFightsPveOrPvp", &Art::fightIconBrassKnuckles,
         Say::WinFightsPveOrPvp},
        {ProgressToNextCity, "ProgressToNextCity", &Art::city, Say::ProgressToNextCity},
        {FinishMissions, "FinishMissions", &Art::mission, Say::FinishMissions},
        {JoinOurDiscord, "JoinOurDiscord", &Art::clubIcon, Say::JoinOurChat},
    };
    return kinds;
}

// The search result is not compared with the end, so a type passed in must have a row in Kinds.
const Kind& KindOf(DailyMissionType type) {
    return *std::ranges::find(Kinds(), type, &Kind::type);
}

DailyMissionPools LoadPools(bool isWeekly) {
    const DataNode data = DataNode::Load("data/progression/daily_missions.json");
    DailyMissionPools pools;
    int tier = 0;
    for (const DataNode& pool : data[isWeekly ? "weekly" : "daily"].Items(DAILY_SET_SIZE)) {
        // The index starts at 0 but missionTier at 1, so missions in the first pool get tier 1.
        pools[tier] = pool.List([&](const DataNode& entry) {
            const std::string name = entry["type"].Text();
            // Info and the takeMeThere flag are stored once per type and shared by its entries,
            // while the goal belongs to the single entry.
            const DataNode type = data["types"][name];
            return DailyMission{
                .isWeekly = isWeekly,
                .missionTier = tier + 1,
                .missionType = DailyMissionHelper::TypeNamed(name),
                .missionGoal = entry["goal"].Int(),
                .missionInfo = type["info"].Text(),
                .hasTakeMeThere = type["takeMeThere"].Bool(),
            };
        });
        // Stops a pool without missions at load time, reported on the node it came from.
        pool.Require(!pools[tier].empty(), "is an empty pool");
        ++tier;
    }
    return pools;
}

}  // namespace

std::string DailyMission::MissionText() const {
    // Only a goal of exactly 1 takes the singular; with a goal of 3, SellCards uses its plural
    // text.
    return DailyMissionHelper::GetTextFromDailyMissionType(missionType, missionGoal == 1);
}

std::string DailyMission::Icon() const {
    return SpriteManager::Get().*KindOf(missionType).icon;
}

const DailyMissionPools& DailyMissionHelper::Pools(bool isWeekly) {
    // Daily and weekly pools live in separate statics, since callers get a reference that has to
    // outlast this call.
    static const FreshlyRead<DailyMissionPools> daily([] { return LoadPools(false); });
    static const FreshlyRead<DailyMissionPools> weekly([] { return LoadPools(true); });
    return isWeekly ? weekly.Get() : daily.Get();
}

std::string DailyMissionHelper::GetTextFromDailyMissionType(DailyMissionType type, bool singular) {
    const Kind& kind = KindOf(type);
    return singular ? kind.singular() : kind.text();
}

std::string_view DailyMissionHelper::NameOf(DailyMissionType type) {
    return KindOf(type).name;
}

DailyMissionType DailyMissionHelper::TypeNamed(std::string_view name) {
    const auto kind = std::ranges::find(Kinds(), name, &Kind::name);
    // Names come from the data file, so an unknown one throws with the name in the message, unlike
    // the unchecked search by type in KindOf. The match is exact, including case.
    if (kind == Kinds().end()) {
        throw Error(fmt::format("'{}' is not a type of daily mission", name));
    }
    return kind->type;
}

}  // namespace game
