// What the player pays and what the payment buys change hands together, also when an error comes
// between the two. An error that a handler lets go is logged and the game goes on, and the frame's
// writes are stored all the same, so a payment without its goods (or goods without their payment)
// would be kept for good.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "engine/platform/host.h"
#include "engine/scene/app.h"
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/city/visuals/building_visual.h"
#include "game/city/visuals/collect_button_script.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shop/safes/safe_script.h"
#include "services/database/snapshot.h"
#include "support/local_backend.h"

namespace game {
namespace {

using nlohmann::json;

using testing::Each;
using testing::HasSubstr;

constexpr double CASH = 1e6;
constexpr double TORCHES = 5000;
constexpr double DIAMONDS = 40;

// Items that only remember their properties, and take any call, as a template's would.
class AnsweringHost : public Host {
    class AnsweringView : public UnseenView {
    public:
        AnsweringView() {
            for (const char* property : {"x", "y", "width", "height"}) {
                Set(property, 0);
            }
        }

        std::optional<Value> Call(std::string_view, const Value::List&) override { return Value(); }
        std::optional<ViewTree> Spawn(std::string_view, View*) override {
            return ViewTree{.view = std::make_unique<AnsweringView>()};
        }
    };

public:
    std::unique_ptr<View> MakeEmptyView(View*) override {
        return std::make_unique<AnsweringView>();
    }

    // A building's signs: each holds its bubble and its marks.
    ViewTree MakeTemplate(std::string_view, View*) override {
        ViewTree sign{.view = std::make_unique<AnsweringView>()};
        sign.children.push_back({.view = std::make_unique<AnsweringView>(),
                                 .name = "collect",
                                 .scripts = {"CollectButtonScript"}});
        for (const char* mark : {"shutdownIndicator", "fightIndicator"}) {
            sign.children.push_back({.view = std::make_unique<AnsweringView>(), .name = mark});
        }
        return sign;
    }
};

class Spending;

// A handler that spends, in a scene that has what it pays with; it answers what must be stored
// once it has failed. `missing` is the manager that its news needs and the scene lacks.
struct Trade {
    std::string name;
    std::function<std::map<std::string, json>(Spending& scene)> fail;
    std::string missing = "MissionManager";
};

void PrintTo(const Trade& trade, std::ostream* out) {
    *out << trade.name;
}

Object WithParts(std::string name, std::initializer_list<const char*> parts, const Object& parent) {
    const Object object = Object::Create(std::move(name), parent);
    for (const char* part : parts) {
        Object::Create(part, object);
    }
    return object;
}

DatabasePath Saved(std::string_view key) {
    return RealtimeSaveManager::PlayerPath().Below(key);
}

// As a tap runs a handler: its error is logged, and the game goes on.
void Tap(const std::function<void()>& handler) {
    RunGuarded(handler);
}

// A scene with the wallet, the city, the particles and the backend, and without the missions: every
// trade tells the missions, and that step fails as it would once their manager is gone. A listener
// that throws would not do, as each listener is told apart and its error stays with it.
class Spending : public testing::TestWithParam<Trade>, protected LocalBackend {
public:
    Spending() : LocalBackend("spending") {
        RealtimeSaveManager::PLAYER_ID = Await(services::Auth().SignInAsGuest()).userId;
        WatchEscapedErrors([this](std::string_view error) { escapedErrors.emplace_back(error); });
        managers.SetActive(false);
        for (const char* part :
             {"updatePopUp", "maintenancePopUp", "bannedPopup", "totalCashText", "totalTorchesText",
              "totalDiamondsText", "cpsText", "Map", "buyBuildingButton", "upgradeBuildingButton",
              "buildingGoonButton", "swapGoonButton", "nextBuildingButton",
              "previousBuildingButton", "upgradeMultiplierButtons"}) {
            Object::Create(part, managers);
        }
        WithParts("SafeArea",
                  {"cashAttractor", "torchAttractor", "diamondAttractor", "ClubsButton",
                   "GoonsButton", "ShopButton"},
                  Object::Create("Canvas", managers));
        LoadManager::instance = managers.AddComponent<LoadManager>();
        TimeManager::instance = managers.AddComponent<TimeManager>();
        PlayerProfileManager::instance = managers.AddComponent<PlayerProfileManager>();
        MoneyManager::instance = managers.AddComponent<MoneyManager>();
        MoneyManager::instance->LoadData({.cash = CASH, .torches = TORCHES, .diamonds = DIAMONDS});
        GameManager::instance = managers.AddComponent<GameManager>();
        ParticleSystemManager::instance = managers.AddComponent<ParticleSystemManager>();
        BuildingManager::instance = managers.AddComponent<BuildingManager>();
        SelectedBuildingPanelScript::instance =
            managers.AddComponent<SelectedBuildingPanelScript>();
        Mechanic::LoadData(services::Snapshot("duplicates", nullptr));
        EXPECT_FALSE(MissionManager::instance);
    }

    ~Spending() override {
        App::Shutdown();
        WatchEscapedErrors({});
    }

    // What is stored for the player at `key`, once what the game sent has arrived.
    json StoredAt(std::string_view key) { return Stored(Saved(key)); }

    AnsweringHost host;
    const Object managers = Object::Create("Managers");
    std::vector<std::string> escapedErrors;
};

// Opens at once, as the open popup does once it has checked the count.
class Safe : public SafeScript {
public:
    using SafeScript::SafeScript;

    Task<> OpenNow(int amount) { return Open(amount); }
};

std::map<std::string, json> BuyABusiness(Spending& scene) {
    const Handle<CityBuildingsScript> city =
        WithParts("city", {"streets", "markers"}, scene.managers)
            .AddComponent<CityBuildingsScript>();
    const Object picture = Object::Create("picture", scene.managers);
    Object::Create("goonContainer", picture);
    const Handle<BuildingVisual> visual = picture.AddComponent<BuildingVisual>();
    const Handle<Building> building =
        Object::Create("Building1000", scene.managers)
            .AddComponent<Building>(Workplace::FIRST_BUILDING_ID, BusinessType::Legal, nullptr,
                                    visual);
    visual->building = building;
    building->cityBuildingsScript = city;
    city->buildings = {building};
    BusinessSite site;
    site.sprite = "town/businesses/grub-shack";
    visual->PlaceBusiness(site, *city);
    building->RecalculateProductivityAndUpgradePrice();
    const double price = Round(building->CurrentUpgradePrice());

    const Text cashPerSecond = scene.managers.Find<Text>("cpsText");
    const Object panel = scene.managers.Find("indicators1000");
    cashPerSecond.Set("");
    panel.Set("bought", false);

    Tap([&building] { building->UpgradeTheBuilding(); });
    EXPECT_TRUE(building->IsBought());
    EXPECT_EQ(MoneyManager::instance->Cash(), CASH - price);
    // The city is brought up to date with the price: its cash per second, its order by price and
    // the building's own panel.
    EXPECT_EQ(cashPerSecond.Get(), "0/s");
    EXPECT_THAT(BuildingManager::instance->boughtBuildingsSortedByPrice,
                testing::ElementsAre(building));
    EXPECT_TRUE(panel.Get<bool>("bought"));
    return {{"buildings/1000/level", 1}, {"gameManager/cash", CASH - price}};
}

std::map<std::string, json> OpenASafe(Spending& scene) {
    const Object object = Object::Create("BronzeSafe", scene.managers);
    Object::Create("count", object);
    const Handle<Safe> safe = object.AddComponent<Safe>();
    safe->PopulateSafePrizes();
    safe->LoadData(1);

    const Task<> opening = safe->OpenNow(1);
    EXPECT_TRUE(opening.Failed());
    EXPECT_EQ(safe->NumberOfSafes(), 0);
    EXPECT_GT(MoneyManager::instance->Torches(), TORCHES);
    // A player who owns nothing gets the prize itself, goon or item, rather than its card.
    const auto goons = GoonScript::InstantiatedGoonScripts();
    const auto items = ItemScript::InstantiatedItemScripts();
    EXPECT_EQ(goons.size() + items.size(), 1);
    for (const auto& goon : goons) {
        EXPECT_NE(scene.StoredAt(fmt::format("goons/{}", goon->data.id)), json());
    }
    for (const auto& item : items) {
        EXPECT_NE(scene.StoredAt(fmt::format("items/{}", item->data.id)), json());
    }
    return {{"safes/BronzeSafe/numberOfSafes", 0},
            {"gameManager/torches", MoneyManager::instance->Torches()}};
}

std::map<std::string, json> Meld(Spending&) {
    Mechanic::AddDuplicates(CardKind::Goon, 0, Mechanic::CARDS_PER_MELD);
    Tap([] { Mechanic::Meld(CardKind::Goon, 1); });
    EXPECT_EQ(MoneyManager::instance->Torches(), TORCHES - Mechanic::MELD_PRICES[1]);
    EXPECT_THAT(Mechanic::Duplicates(CardKind::Goon), testing::ElementsAre(0, 1, 0, 0));
    return {{"gameManager/torches", TORCHES - Mechanic::MELD_PRICES[1]},
            {"duplicates/goons", {0, 1}}};
}

// The step that fails comes between what is given and what is taken; nothing else may fail, as an
// error caught in the second half would go unseen.
TEST_P(Spending, NothingForFreeAndNothingForNothing) {
    for (const auto& [path, value] : GetParam().fail(*this)) {
        EXPECT_EQ(StoredAt(path), value) << path;
    }
    EXPECT_THAT(
        escapedErrors,
        Each(HasSubstr(fmt::format("an empty handle to game::{} was used", GetParam().missing))));
}

INSTANTIATE_TEST_SUITE_P(Handlers, Spending,
                         testing::Values(Trade{"BuyingABusiness", BuyABusiness},
                                         Trade{"OpeningASafe", OpenASafe}, Trade{"Melding", Meld}),
                         [](const auto& trade) { return trade.param.name; });

}  // namespace
}  // namespace game
