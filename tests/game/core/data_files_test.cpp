/*
 * Reads every file under the data folder through the game's own reader and gathers whatever goes
 * wrong. DataFiles lists what is on disk, Readers names the function that reads each path, and
 * DataNode records which keys were asked for. A file without a reader, an exception while reading
 * and a key that nobody read all become lines of one report. Reading has to be complete for this
 * to work, so the helpers ask for every entry where the game would look up just one.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "engine/data/data_node.h"
#include "engine/text/markup.h"
#include "game/city/buildings/building_data.h"
#include "game/city/buildings/business_type.h"
#include "game/city/events/prd_settings.h"
#include "game/city/map/city_layout.h"
#include "game/city/map/map_manager.h"
#include "game/city/traffic/city_traffic.h"
#include "game/clubs/shop/club_shop_offer.h"
#include "game/core/art/color_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/content/content_helper.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/fights/director/fight_settings.h"
#include "game/fights/field/fight_camera.h"
#include "game/fights/matchmaking/opponents.h"
#include "game/fights/pve/pve_ladder.h"
#include "game/fights/side_hustles/goon_side_hustle_model.h"
#include "game/fights/trophy_road/pvp_trophy_rewards_manager.h"
#include "game/goons/definitions/goon_and_item_data_lists.h"
#include "game/progression/daily_missions/daily_mission.h"
#include "game/progression/missions/mission_data.h"
#include "game/shop/daily/daily_ads_manager.h"
#include "game/shop/daily/daily_safes_manager.h"
#include "game/shop/safes/safe_opening.h"
#include "game/shop/safes/safe_script.h"
#include "game/shop/store/products.h"
#include "game/tutorial/locks/tutorial_lock.h"
#include "game/tutorial/narrative/narrative_manager.h"
#include "game/tutorial/steps/tutorial_cast.h"
#include "game/tutorial/steps/tutorial_lists.h"
#include "services/achievements/local_achievements.h"
#include "services/screens/house_advert.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Readers that look up an entry when the game needs it are asked for every entry there is.
void ReadEveryBuilding() {
    // The ids come from the file itself, so a new building is covered without a change here. An id
    // that isn't a number makes stoi throw, which the test reports as a fault.
    for (const std::string& id : DataNode::Load("data/city/economy.json")["buildings"].Keys()) {
        BuildingData::Load(std::stoi(id), BusinessType::Legal);
    }
}

// The hideout page makes these two of its safes ConsumableSafeScripts, and the others SafeScripts.
constexpr std::string_view CONSUMABLE_SAFES[] = {"LesserConsumableSafe", "GreaterConsumableSafe"};

void ReadEverySafe() {
    for (const std::string& name : DataNode::Load("data/shop/safes.json").Keys()) {
        const DataNode definition = SafeScript::DefinitionOf(name);
        SafeScript::TierOf(definition);
        // The two kinds of safe keep their contents in different shapes, a pool or tables, so the
        // name decides which reader is called. A new consumable safe has to be added to
        // CONSUMABLE_SAFES, or it is read as the wrong kind.
        if (std::ranges::find(CONSUMABLE_SAFES, name) != std::end(CONSUMABLE_SAFES)) {
            ConsumableSafeScript::ReadPool(definition);
        } else {
            SafeScript::ReadTables(definition);
        }
    }
}

void ReadEverySprite() {
    for (const std::string& sprite : DataNode::Load("data/city/sprites.json").Keys()) {
        PlacedSprite{sprite, {}}.Placement();
    }
}

void ReadEveryFightMap() {
    for (const std::string& map : DataNode::Load("data/fights/cameras.json")["maps"].Keys()) {
        FightCamera::ReadViews(map);
    }
}

void ReadEveryEffect() {
    // This walks the enum and not the file's keys, so an entry that belongs to no effect stays
    // unread and is reported.
    for (std::size_t effect = 0; effect < CountOfNamed<ParticleEffect, NameOf>(); ++effect) {
        ParticleSystemManager::SprayOf(static_cast<ParticleEffect>(effect));
    }
}

void ReadTheLadder() {
    // The bounds are the game's own constants. A level in the file beyond them is never asked for
    // and shows up as unread.
    for (int level = 0; level < PveLadder::LEVELS; ++level) {
        for (int sublevel = 0; sublevel < PveLadder::SUBLEVELS; ++sublevel) {
            PveLadder::NPCs(level, sublevel);
        }
    }
}

// One reader takes both the goons' file and the items'.
void ReadGoonsAndItems() {
    // Both paths in Readers lead here, so the pair is read twice. That is harmless, and whichever
    // file comes first has its keys read before they are checked.
    GoonAndItemDataLists::Read(DataNode::Load("data/goons/goons.json"),
                               DataNode::Load("data/goons/items.json"));
}

// The slash at the end keeps the prefix to files inside that folder.
constexpr std::string_view CITIES = "data/city/cities/";

// What reads each file of assets/data, by its path under assets/; a city's layout has one of its
// own.
const std::map<std::string, std::function<void()>, std::less<>>& Readers() {
    // A file whose keys are shared out among several parts of the game needs all of those parts
    // called in its entry. Leave one out and its keys are reported as read by nobody, although the
    // game does read them. The map is built on the first call and kept.
    static const std::map<std::string, std::function<void()>, std::less<>> readers = {
        {"data/city/economy.json", ReadEveryBuilding},
        {"data/city/map.json",
         [] {
             MapManager::Countries();
             MapManager::TutorialCities();
         }},
        {"data/city/sprites.json", ReadEverySprite},
        {"data/city/random_events.json", [] { PRDSettings::Get(); }},
        {"data/city/traffic.json", [] { TrafficArt::Get(); }},
        {"data/clubs/shop.json", [] { ClubShopOffer::LoadAll(); }},
        {"data/core/colors.json", [] { ColorManager::Colors(); }},
        {"data/core/content.json",
         [] { ContentHelper::GetContentTypeAndBackgroundSprites(ContentType::Diamonds); }},
        {"data/core/particles.json", ReadEveryEffect},
        {"data/core/sprites.json", [] { SpriteManager::Get(); }},
        {"data/fights/battle.json", [] { FightSettings::Get(); }},
        {"data/fights/cameras.json", ReadEveryFightMap},
        {"data/fights/fake_users.json", [] { FakeUserAccounts(); }},
        {"data/fights/pve_ladder.json", ReadTheLadder},
        {"data/fights/side_hustles.json", [] { GoonSideHustleModel::All(); }},
        {"data/fights/trophy_road.json", [] { TrophyRoadReward::All(); }},
        {"data/goons/goons.json", ReadGoonsAndItems},
        {"data/goons/items.json", ReadGoonsAndItems},
        {"data/progression/daily_missions.json",
         [] {
             // The flag picks between the two sets of pools, and a single call would leave the
             // other set unread.
             DailyMissionHelper::Pools(false);
             DailyMissionHelper::Pools(true);
         }},
        {"data/progression/missions.json", [] { MissionCatalogue::Load(); }},
        {"data/services/achievements.json", [] { services::LocalAchievements::Definitions(); }},
        {"data/services/adverts.json", [] { services::AdvertData::LoadAll(); }},
        {"data/shop/daily.json",
         [] {
             // The adverts and the safes each read their own share of the daily file.
             DailyAdsManager::ReadRewards();
             DailySafesManager::ReadRewards();
         }},
        {"data/shop/products.json", [] { PurchasableProducts(); }},
        {"data/shop/safes.json", ReadEverySafe},
        {"data/shop/scripted_prizes.json", [] { ScriptedPrizes::Get(); }},
        {"data/text_sprites.json", [] { engine::TextSpriteOf(0); }},
        {"data/tutorial/city_steps.json", [] { TutorialLists::Load(); }},
        {"data/tutorial/main_steps.json", [] { TutorialLists::Load(); }},
        {"data/tutorial/story.json",
         [] {
             // The story file serves three readers: the narrative's steps, the tutorial's cast and
             // the locks on buildings.
             NarrativeStep::LoadAll();
             TutorialCast::Get();
             BuildingTutorialLock::ReadAll();
         }},
    };
    return readers;
}

std::vector<std::string> DataFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Assets::Root() / "data")) {
        if (entry.is_regular_file()) {
            // Paths are made relative to the assets folder because the keys of Readers and the
            // city prefix begin with data/.
            files.push_back(entry.path().lexically_relative(engine::Assets::Root()).string());
        }
    }
    // The directory is walked in no fixed order; sorting keeps the report the same from run to
    // run.
    std::ranges::sort(files);
    return files;
}

// Each reader is the game's own, and reads its files afresh, as the test main starts the world
// over: a key that only another test reads is named.
TEST(DataFiles, EveryFileIsReadWholeByItsReaderWithoutAFault) {
    // Recording has to start before the first reader runs, or the keys read until then would count
    // as unread.
    DataNode::RecordReads();
    std::vector<std::string> faults;
    for (const std::string& file : DataFiles()) {
        const auto reader = Readers().find(file);
        const bool city = file.starts_with(CITIES);
        if (reader == Readers().end() && !city) {
            faults.push_back(file + ": no reader is known for it");
            // Without a reader every key of the file would be unread too, so the one line stands
            // for them all.
            continue;
        }
        try {
            if (city) {
                // The layout is loaded by bare name, so data/city/cities/x.json becomes x.
                const std::string name = fs::path(file).stem().string();
                CityLayout::Read(LoadCityLayout(name));
            } else {
                reader->second();
            }
        } catch (const std::exception& error) {
            // The exception is noted and not passed on, so one broken file doesn't hide faults in
            // the others. Keys that the reader hadn't reached by then are listed as unread below,
            // so a single mistake can give several lines.
            faults.push_back(error.what());
        }
        // This runs right after the file's own reader. What a later reader might take from the
        // same file doesn't count, which is why an entry in Readers must be complete by itself.
        for (const std::string& key : DataNode::UnreadKeys(file)) {
            faults.push_back(key + ": nobody reads it");
        }
    }
    // All faults are printed together, one to a line, so that a single run shows everything there
    // is to correct.
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace game
