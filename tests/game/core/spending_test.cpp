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
#include "game/city/visuals/building_visual.h"
#include "game/city/visuals/collect_button_script.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shop/safes/safe_script.h"
#include "services/database/snapshot.h"
#include "support/local_backend.h"

namespace game {
namespace {

using nlohmann::json;

constexpr double CASH = 1e6;
constexpr double TORCHES = 5000;

// Items that only remember their properties, and take any call, as a template's would.
class AnsweringHost : public Host {
    class AnsweringView : public UnseenView {
    public:
        std::optional<Value> Call(std::string_view, const Value::List&) override { return Value(); }
    };

public:
    std::unique_ptr<View> MakeEmptyView(View*) override {
        return std::make_unique<AnsweringView>();
    }
};

// A handler that spends, from a scene that has what it pays with; it answers what must be stored
// once it has failed.
struct Trade {
    std::string name;
    std::function<std::map<std::string, json>(const Object& scene)> fail;
};

void PrintTo(const Trade& trade, std::ostream* out) {
    *out << trade.name;
}

// A scene with the wallet and the backend, and without the missions: every trade tells the
// missions, and that step fails as it would once their manager is gone. A listener that throws
// would not do, as each listener is told apart and its error stays with it.
class Spending : public testing::TestWithParam<Trade>, protected LocalBackend {
protected:
    Spending() : LocalBackend("spending") {
        RealtimeSaveManager::PLAYER_ID = Await(services::Auth().SignInAsGuest()).userId;
        WatchEscapedErrors([this](std::string_view error) { escapedErrors.emplace_back(error); });
        managers.SetActive(false);
        for (const char* part : {"updatePopUp", "maintenancePopUp", "bannedPopup", "totalCashText",
                                 "totalTorchesText", "totalDiamondsText", "cpsText"}) {
            Object::Create(part, managers);
        }
        LoadManager::instance = managers.AddComponent<LoadManager>();
        TimeManager::instance = managers.AddComponent<TimeManager>();
        PlayerProfileManager::instance = managers.AddComponent<PlayerProfileManager>();
        MoneyManager::instance = managers.AddComponent<MoneyManager>();
        MoneyManager::instance->LoadData({.cash = CASH, .torches = TORCHES});
        Mechanic::LoadData(services::Snapshot("duplicates", nullptr));
        EXPECT_FALSE(MissionManager::instance);
    }

    ~Spending() override {
        App::Shutdown();
        WatchEscapedErrors({});
    }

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

std::map<std::string, json> BuyABusiness(const Object& scene) {
    BuildingManager::instance = scene.AddComponent<BuildingManager>();
    const Object picture = Object::Create("picture", scene);
    Object::Create("goonContainer", picture);
    const Handle<BuildingVisual> visual = picture.AddComponent<BuildingVisual>();
    visual->collectButton = Object::Create("collect", picture).AddComponent<CollectButtonScript>();
    const Handle<Building> building =
        Object::Create("Building1000", scene)
            .AddComponent<Building>(Workplace::FIRST_BUILDING_ID, BusinessType::Legal, nullptr,
                                    visual);
    visual->building = building;
    building->RecalculateProductivityAndUpgradePrice();
    const double price = Round(building->CurrentUpgradePrice());

    EXPECT_THROW(building->UpgradeTheBuilding(), Error);
    EXPECT_TRUE(building->IsBought());
    EXPECT_EQ(MoneyManager::instance->Cash(), CASH - price);
    return {{"buildings/1000/level", 1}, {"gameManager/cash", CASH - price}};
}

std::map<std::string, json> OpenASafe(const Object& scene) {
    const Object object = Object::Create("BronzeSafe", scene);
    Object::Create("count", object);
    const Handle<Safe> safe = object.AddComponent<Safe>();
    safe->PopulateSafePrizes();
    safe->LoadData(1);

    const Task<> opening = safe->OpenNow(1);
    EXPECT_TRUE(opening.Failed());
    EXPECT_EQ(safe->NumberOfSafes(), 0);
    EXPECT_GT(MoneyManager::instance->Torches(), TORCHES);
    return {{"safes/BronzeSafe/numberOfSafes", 0},
            {"gameManager/torches", MoneyManager::instance->Torches()}};
}

std::map<std::string, json> Meld(const Object&) {
    Mechanic::AddDuplicates(CardKind::Goon, 0, Mechanic::CARDS_PER_MELD);
    EXPECT_THROW(Mechanic::Meld(CardKind::Goon, 1), Error);
    EXPECT_EQ(MoneyManager::instance->Torches(), TORCHES - Mechanic::MELD_PRICES[1]);
    EXPECT_THAT(Mechanic::Duplicates(CardKind::Goon), testing::ElementsAre(0, 1, 0, 0));
    return {{"gameManager/torches", TORCHES - Mechanic::MELD_PRICES[1]},
            {"duplicates/goons", {0, 1}}};
}

// The step that fails comes between what is given and what is taken.
TEST_P(Spending, NothingForFreeAndNothingForNothing) {
    for (const auto& [path, value] : GetParam().fail(managers)) {
        EXPECT_EQ(Stored(RealtimeSaveManager::PlayerPath().Below(path)), value) << path;
    }
    escapedErrors.clear();
}

INSTANTIATE_TEST_SUITE_P(Handlers, Spending,
                         testing::Values(Trade{"BuyingABusiness", BuyABusiness},
                                         Trade{"OpeningASafe", OpenASafe}, Trade{"Melding", Meld}),
                         [](const auto& trade) { return trade.param.name; });

}  // namespace
}  // namespace game
