// What the player pays and what the payment buys change hands together, also when an error comes
// between the two; and a claim is marked claimed along with what it pays. An error that a handler
// lets go is logged and the game goes on, and the frame's writes are stored all the same, so a
// payment without its goods (or goods without their payment, or a gift still claimable) would be
// kept for good.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>

#include "engine/data/data_node.h"
#include "engine/platform/host.h"
#include "engine/scene/app.h"
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/league/preliminary_league_reward_view.h"
#include "game/city/managers/city_script.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/city/visuals/building_visual.h"
#include "game/city/visuals/collect_button_script.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/load_manager.h"
#include "game/cloud/offline/offline_cash_generation_manager.h"
#include "game/clubs/missions/club_mission_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/profile/mission_levels.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/director/fight_settings.h"
#include "game/fights/director/fight_type.h"
#include "game/fights/end_screen/fight_booking.h"
#include "game/fights/end_screen/fight_rewards.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/fights/pve/pve_ladder.h"
#include "game/fights/side_hustles/goon_side_hustle.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/progression/login_rewards/login_rewards.h"
#include "game/progression/mail/mail_manager.h"
#include "game/progression/map_progress/map_progress_popups.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shell/bottom_bar/player_profile_visual_queue.h"
#include "game/shell/offline/offline_cash_generation_panel_script.h"
#include "game/shop/daily/daily_ads_manager.h"
#include "game/shop/monetization/monetization_manager.h"
#include "game/shop/safes/safe_manager.h"
#include "game/shop/safes/safe_script.h"
#include "game/shop/store/iap_shop.h"
#include "game/shop/store/products.h"
#include "game/tutorial/rewards/promo_code_reward_popup.h"
#include "game/tutorial/steps/tutorial_cast.h"
#include "services/database/snapshot.h"
#include "services/screens/screens.h"
#include "services/services.h"
#include "support/local_backend.h"

namespace game {
namespace {

using nlohmann::json;

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr double CASH = 1e6;
constexpr double TORCHES = 5000;
constexpr double DIAMONDS = 40;
constexpr int GIFT = 300;                          // What each claim pays, in its own kind.
constexpr std::int64_t START = 1'767'614'400'000;  // Noon on 5 January 2026.

// Items that only remember their properties, and take any call, as a template's would; but none
// has a property that `refused` names, as though every template had lost it.
class AnsweringHost : public Host {
    class AnsweringView : public UnseenView {
    public:
        explicit AnsweringView(const AnsweringHost& host) : host(host) {
            for (const char* property : {"x", "y", "width", "height"}) {
                Set(property, 0);
            }
        }

        bool Set(std::string_view property, const Value& value) override {
            return !host.refused.contains(property) && UnseenView::Set(property, value);
        }
        std::optional<Value> Call(std::string_view, const Value::List&) override { return Value(); }
        std::optional<ViewTree> Spawn(std::string_view, View*) override {
            return ViewTree{.view = std::make_unique<AnsweringView>(host)};
        }

    private:
        const AnsweringHost& host;
    };

public:
    std::unique_ptr<View> MakeEmptyView(View*) override {
        return std::make_unique<AnsweringView>(*this);
    }

    // A building's signs: each holds its bubble and its marks.
    ViewTree MakeTemplate(std::string_view, View*) override {
        ViewTree sign{.view = std::make_unique<AnsweringView>(*this)};
        sign.children.push_back({.view = std::make_unique<AnsweringView>(*this),
                                 .name = "collect",
                                 .scripts = {"CollectButtonScript"}});
        for (const char* mark : {"shutdownIndicator", "fightIndicator"}) {
            sign.children.push_back({.view = std::make_unique<AnsweringView>(*this), .name = mark});
        }
        return sign;
    }

    std::set<std::string, std::less<>> refused;
};

// The store's sheet, on which the player says yes.
class AgreeingScreens : public services::Screens {
public:
    Task<bool> PlayAdvert(std::function<void()>) override { return Yes(); }
    Task<bool> AskConsent() override { return Yes(); }
    Task<bool> ConfirmPurchase(const services::Product&) override { return Yes(); }
    void ShowAchievements(std::span<const services::Achievement>) override {}
    void ShowBanner(std::string, std::string, std::string) override {}

private:
    static Task<bool> Yes() { co_return true; }
};

class Spending;

// The error of a step that needs a manager which the scene lacks.
std::string Missing(std::string_view manager) {
    return fmt::format("an empty handle to game::{} was used", manager);
}

// The error of a step that sets a property which the templates lack.
std::string Refused(std::string_view property) {
    return fmt::format("has no property that takes this value as \"{}\"", property);
}

// A handler that spends or claims, in a scene that has what it pays with; it answers what must be
// stored once it has failed. `injected` is the error of the step in its news that fails.
struct Trade {
    std::string name;
    std::function<std::map<std::string, json>(Spending& scene)> fail;
    std::string injected = Missing("MissionManager");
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

// A claim that failed, tapped again.
void TapTwice(const std::function<void()>& claim) {
    Tap(claim);
    Tap(claim);
}

// A scene with the wallet, the city, the particles and the backend, and without the missions: every
// trade tells the missions, and that step fails as it would once their manager is gone. A listener
// that throws would not do, as each listener is told apart and its error stays with it. A gift
// that tells no missions goes without the particles that follow it instead.
class Spending : public testing::TestWithParam<Trade>, protected LocalBackend {
public:
    Spending() : LocalBackend("spending", std::make_unique<AgreeingScreens>()) {
        RealtimeSaveManager::PLAYER_ID = Await(services::Auth().SignInAsGuest()).userId;
        WatchEscapedErrors([this](std::string_view error) { escapedErrors.emplace_back(error); });
        managers.SetActive(false);
        for (const char* part :
             {"updatePopUp", "maintenancePopUp", "bannedPopup", "townTakenPopUp", "totalCashText",
              "totalTorchesText", "totalDiamondsText", "cpsText", "Map", "buyBuildingButton",
              "upgradeBuildingButton", "buildingGoonButton", "swapGoonButton", "nextBuildingButton",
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

    using LocalBackend::backend;
    using LocalBackend::folder;
    using LocalBackend::hub;
    using LocalBackend::Settle;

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

std::map<std::string, json> CollectTheTorchPile(Spending& scene) {
    TimeManager::instance->SetUncollectedTorches(GIFT);
    TapTwice([&scene] { TimeManager::instance->CollectUncollectedTorches(scene.managers, 1); });
    return {{"gameManager/torches", TORCHES + GIFT}, {"gameManager/uncollectedTorches", 0}};
}

std::map<std::string, json> BankACityManagersCash(Spending& scene) {
    const Handle<CityScript> post =
        Object::Create("city", scene.managers).AddComponent<CityScript>();
    post->LoadData(services::Snapshot("0", {{"uncollectedCash", std::to_string(GIFT)}}));
    RealtimeSaveManager::SaveUncollectedCash(GIFT, post->workplaceId);
    TapTwice([&post] { post->Bank(); });
    return {{"gameManager/cash", CASH + GIFT}, {"buildings/0/uncollectedCash", 0}};
}

// Two rewards, of which the first fails in its news; the second and the goon's XP come all the
// same.
std::map<std::string, json> ClaimASideHustle(Spending&) {
    static const GoonSideHustleModel model{
        .xpRewardForEachGoon = GIFT,
        .rewards = {{ContentType::Torches, GIFT}, {ContentType::Diamonds, GIFT}}};
    AddressablesManager::GrantGoon(TutorialCast::Get().tutorialManagerGoonReward);
    const Handle<GoonScript> goon = GoonScript::InstantiatedGoonScripts().at(0);
    const int xp = goon->XP();
    GoonSideHustle hustle(model,
                          {.state = GoonSideHustleState::Finished, .goonIds = {goon->data.id}});
    RealtimeSaveManager::SaveGoonSideHustle(
        model.Id(), json{{"state", 2}, {"goonIds", {goon->data.id}}}.dump());
    TapTwice([&hustle] { hustle.ClaimReward(); });
    return {{"gameManager/torches", TORCHES + GIFT},
            {"gameManager/diamonds", DIAMONDS + GIFT},
            {fmt::format("goons/{}/currXP", goon->data.id), xp + GIFT},
            {"goonSideHustles/0/state", 0}};
}

// The diamonds are stored spent, and so is the hustle stored finished, whatever their news does.
std::map<std::string, json> FinishAHustleForDiamonds(Spending& scene) {
    static const GoonSideHustleModel model{.duration = 60'000, .finishForDiamondsPrice = GIFT / 10};
    GoonSideHustle hustle(model,
                          {.startTimestamp = START, .state = GoonSideHustleState::InProgress});
    RealtimeSaveManager::SaveGoonSideHustle(model.Id(), R"({"state": 1})");
    scene.host.refused = {"text"};
    Tap([&hustle] { hustle.FinishHustle(); });
    EXPECT_EQ(hustle.State(), GoonSideHustleState::Finished);
    return {{"gameManager/diamonds", DIAMONDS - GIFT / 10}, {"goonSideHustles/0/state", 2}};
}

// Two gifts, of which the first fails in its news; the second comes all the same.
std::map<std::string, json> OpenAMail(Spending& scene) {
    scene.backend.Set(Saved("mail/gift").Text(),
                      {{"title", "A GIFT"},
                       {"contents",
                        {{{"contentType", ContentType::Torches}, {"amount", GIFT}},
                         {{"contentType", ContentType::Diamonds}, {"amount", GIFT}}}}});
    PlayerProfileVisualQueue::instance = WithParts("profileButton", {"visualQueue"}, scene.managers)
                                             .AddComponent<PlayerProfileVisualQueue>();
    LoadManager::instance->loadedTheGame = true;
    MailManager::instance = scene.managers.AddComponent<MailManager>();
    scene.Settle();
    const Mail mail = MailManager::instance->List(false).at(0);
    TapTwice([&mail] { MailManager::instance->Open(mail); });
    return {{"gameManager/torches", TORCHES + GIFT},
            {"gameManager/diamonds", DIAMONDS + GIFT},
            {"mail/gift", nullptr}};
}

std::map<std::string, json> SellCards(Spending&) {
    Mechanic::AddDuplicates(CardKind::Goon, 0, 3);
    TapTwice([] { Mechanic::Sell(CardKind::Goon, 0, 3); });
    return {{"gameManager/torches", TORCHES + Mechanic::SellPrice(CardKind::Goon, 0, 3)},
            {"duplicates/goons/0", 0}};
}

// The order is delivered once; what would deliver it again in the next run is an order that the
// store still holds, and one that the purchase history does not list.
std::map<std::string, json> BuyFromTheStore(Spending& scene) {
    MonetizationManager::instance = scene.managers.AddComponent<MonetizationManager>();
    LoadManager::instance->loadedTheGame = true;
    const Handle<IAPShop> shop = scene.managers.AddComponent<IAPShop>();
    const std::string& product = PurchasableProducts().front().productDefinitionId;
    const Content torches{ContentType::Torches, GIFT};
    shop->SetPurchasableProductListenerById(product, [torches] { torches.GiveReward(); },
                                            {torches});
    services::Store().Purchase(product);
    scene.Settle();

    const json history = scene.StoredAt("purchaseHistory");
    EXPECT_EQ(history.size(), 1) << history;
    for (const auto& [key, record] : history.items()) {
        EXPECT_TRUE(MonetizationManager::instance->HasDelivered(record.value("orderId", "")));
    }
    EXPECT_TRUE(scene.hub->FinishWrites(std::chrono::seconds(10)));
    EXPECT_EQ(json::parse(std::ifstream(scene.folder / "orders.json")), json::object());
    return {{"gameManager/torches", TORCHES + GIFT}};
}

std::map<std::string, json> ClaimTheLoginReward(Spending& scene) {
    TimeManager::instance->LoadStartTimestamp(START);
    LoadManager::instance->loginRewards = {{.rewardType = RewardType::Diamonds, .amount = GIFT}};
    const Object calendar =
        WithParts("calendar", {"week", "loginRewardsClaimButton"}, scene.managers);
    calendar.AddComponent<LoginRewards>();
    ParticleSystemManager::instance = nullptr;
    TapTwice([&calendar] { calendar.Find<Button>("loginRewardsClaimButton").Click(); });
    return {{"gameManager/diamonds", DIAMONDS + GIFT}, {"gameManager/loginDay", 1}};
}

std::map<std::string, json> ClimbTheDailyLadder(Spending& scene) {
    const Object ladder = WithParts(
        "dailyAds",
        {"timerParent", "timerText", "freeButton", "adButton", "diamondsIcon", "rewardAmountText"},
        scene.managers);
    ladder.AddComponent<DailyAdsManager>();
    ParticleSystemManager::instance = nullptr;
    TapTwice([&ladder] { ladder.Find<Button>("freeButton").Click(); });
    const int firstStep = DataNode::Load("data/shop/daily.json")["diamonds"]
                              .List([](const DataNode& step) { return step.Int(); })
                              .front();
    return {{"gameManager/diamonds", DIAMONDS + firstStep}, {"dailyAds/rewardStep", 1}};
}

std::map<std::string, json> TakeTheOfflineEarnings(Spending& scene) {
    namespace Offline = OfflineCashGenerationManager;
    Offline::offlineEarnings = GIFT;
    Offline::panelScript =
        WithParts("offline",
                  {"confirmButton", "moneyAmount", "diamondsPrice", "closeButton", "watchAdButton",
                   "timeSlider", "timeCurrent", "timeSliderSecond", "timeCurrentSecond"},
                  scene.managers)
            .AddComponent<OfflineCashGenerationPanelScript>();
    TapTwice(Offline::WatchAnAdFor2X);
    return {{"gameManager/cash", CASH + GIFT}};
}

// The shop with the one safe that a claim pays.
void StockTheShop(Spending& scene, std::string safe) {
    const Object shop =
        WithParts("shop", {"moreTorchesButton", "moreDiamondsButton"}, scene.managers);
    WithParts(std::move(safe), {"count"}, shop).AddComponent<SafeScript>();
    SafeManager::instance = shop.AddComponent<SafeManager>();
}

// The goons are what tells the next load that the code was paid; and no part is lost.
std::map<std::string, json> ClaimThePromoCodeRewards(Spending& scene) {
    StockTheShop(scene, "SilverSafe");
    ParticleSystemManager::instance = nullptr;
    Tap(GivePromoCodeRewards);
    const auto& goons = TutorialCast::Get().promoGoonRewards;
    EXPECT_EQ(GoonScript::GetNumberOfGoonsInPossession(), goons.size());
    for (const GoonData* goon : goons) {
        EXPECT_NE(scene.StoredAt(fmt::format("goons/{}", goon->id)), json()) << goon->id;
    }
    return {{"safes/SilverSafe/numberOfSafes", 3},
            {"gameManager/bailoutCharges", 2},
            {"gameManager/rechargeBatteries", 2},
            {"gameManager/resumeBuildingCharges", 2}};
}

// The ladder, at `sublevel`.
void StandOnTheLadder(Spending& scene, int sublevel) {
    PVEFightManager::instance = scene.managers.AddComponent<PVEFightManager>();
    PVEFightManager::instance->LoadData({.pveSublevel = sublevel});
}

// A sublevel with a safe, whose badge fails: the ladder steps on all the same.
std::map<std::string, json> WinOnTheLadder(Spending& scene) {
    StockTheShop(scene, "SilverSafe");
    StandOnTheLadder(scene, 4);
    EXPECT_TRUE(PveLadder::Safe(4));
    scene.host.refused = {"stocked"};
    FightReport report{.result = FightResult::Victory};
    Tap([&report] { BookLadderVictory(report); });
    return {{"safes/SilverSafe/numberOfSafes", 1}, {"gameManager/pveSublevel", 5}};
}

// A fight won by one goon against one, who fell; and the XP that the winner must have stored after.
struct WonFight {
    FinishedFight fight;
    std::string xpKey;
    int xp = 0;
    int torchSum = 0;
};

WonFight WinAgainstOne() {
    AddressablesManager::GrantGoon(TutorialCast::Get().tutorialManagerGoonReward);
    const Handle<GoonScript> goon = GoonScript::InstantiatedGoonScripts().at(0);
    const Handle<GoonScript> beaten =
        TutorialCast::Get().tutorialEnemyGoonData.InstantiateSingleGoon();
    const int torchSum = beaten->data.TorchValue();
    const int xpEach = FightRewards::XpEach(torchSum, 1, FightSettings::Get().xpMultiplier);
    EXPECT_GT(xpEach, 0);
    return {.fight = {.attackers = {goon},
                      .defenders = {beaten},
                      .fallenDefenders = {true},
                      .attackersStanding = 1},
            .xpKey = fmt::format("goons/{}/currXP", goon->data.id),
            .xp = goon->XP() + xpEach,
            .torchSum = torchSum};
}

void BookOnTheLadder(const FinishedFight& fight) {
    Tap([&fight] {
        FightReport report;
        BookFight(report, FightResult::Victory, fight, User{.country = std::string(PVE_MARKER)},
                  std::nullopt);
    });
}

// A sublevel without a safe, whose missions fail: the XP, the torches and the next sublevel come
// all the same.
std::map<std::string, json> WinAFightOnTheLadder(Spending& scene) {
    StandOnTheLadder(scene, 1);
    EXPECT_FALSE(PveLadder::Safe(1));
    ClubMissionManager::instance = scene.managers.AddComponent<ClubMissionManager>();
    const WonFight won = WinAgainstOne();
    BookOnTheLadder(won.fight);
    const double torches =
        FightRewards::Torches(won.torchSum, FightSettings::Get().torchesMultiplier);
    EXPECT_GT(torches, 0);
    return {{"gameManager/torches", TORCHES + torches},
            {won.xpKey, won.xp},
            {"gameManager/pveSublevel", 2}};
}

// A sublevel with a safe, whose badge fails: the XP comes all the same, and no torches beside the
// safe.
std::map<std::string, json> WinASafeOnTheLadder(Spending& scene) {
    StockTheShop(scene, "SilverSafe");
    StandOnTheLadder(scene, 4);
    EXPECT_TRUE(PveLadder::Safe(4));
    MissionManager::instance =
        WithParts("missions", {"missionSlots", "missionLevelSlider"}, scene.managers)
            .AddComponent<MissionManager>();
    ClubMissionManager::instance = scene.managers.AddComponent<ClubMissionManager>();
    scene.host.refused = {"stocked"};
    const WonFight won = WinAgainstOne();
    BookOnTheLadder(won.fight);
    EXPECT_EQ(MoneyManager::instance->Torches(), TORCHES);
    return {
        {"safes/SilverSafe/numberOfSafes", 1}, {won.xpKey, won.xp}, {"gameManager/pveSublevel", 5}};
}

// The county's popup is shown once, by the mission that leaves the county; what the county must not
// hand on to the next one is its cash, its businesses and its missions.
std::map<std::string, json> LeaveACounty(Spending& scene) {
    StockTheShop(scene, "GoldSafe");
    PVEFightManager::instance = scene.managers.AddComponent<PVEFightManager>();
    PlayerProfileManager::instance->SetLogicalPlayerMissionLevel(FIRST_CITY_LEVEL +
                                                                 CITIES_PER_COUNTY);
    scene.backend.Set(Saved("gameManager/cash").Text(), CASH);
    scene.backend.Set(Saved("buildings/1000/level").Text(), 1);
    scene.backend.Set(Saved("missions/0/progress").Text(), 1);
    scene.host.refused = {"stocked"};
    Tap([] { CreatePanel::NextCounty(); });
    return {{"gameManager/diamonds", DIAMONDS + 15},
            {"safes/GoldSafe/numberOfSafes", 1},
            {"gameManager/cash", nullptr},
            {"buildings", nullptr},
            {"missions", nullptr}};
}

// The popup is the mark: once it is gone, a second tap on it pays nothing.
std::map<std::string, json> ClaimTheLeaguesSafe(Spending& scene) {
    StockTheShop(scene, "GoldSafe");
    PlayerProfileManager::instance->SetPlayerMMR(25);
    const Object popup = WithParts("leagueReward", {"claimButton"}, scene.managers);
    popup.AddComponent<PreliminaryLeagueRewardView>();
    ParticleSystemManager::instance = nullptr;
    TapTwice([&popup] { popup.Find<Button>("claimButton").Click(); });
    EXPECT_EQ(PlayerProfileManager::instance->PlayerMMR(), 0);
    EXPECT_TRUE(popup.IsReleased());
    return {{"safes/GoldSafe/numberOfSafes", 1}};
}

// The step that fails comes between what is given and what is taken, or between a gift and its
// mark; it must fail, and nothing else may, as an error caught in the second half would go unseen.
// An error of a claim that runs as a task that nobody awaits is told at the end of the frame.
TEST_P(Spending, NothingForFreeAndNothingForNothing) {
    const std::map<std::string, json> stored = GetParam().fail(*this);
    App::RunFrame(0);
    for (const auto& [path, value] : stored) {
        EXPECT_EQ(StoredAt(path), value) << path;
    }
    EXPECT_THAT(escapedErrors, AllOf(Not(IsEmpty()), Each(HasSubstr(GetParam().injected))));
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, Spending,
    testing::Values(
        Trade{"BuyingABusiness", BuyABusiness}, Trade{"OpeningASafe", OpenASafe},
        Trade{"Melding", Meld}, Trade{"CollectingTheTorchPile", CollectTheTorchPile},
        Trade{"BankingACityManagersCash", BankACityManagersCash},
        Trade{"ClaimingASideHustle", ClaimASideHustle},
        Trade{"FinishingAHustleForDiamonds", FinishAHustleForDiamonds, Refused("text")},
        Trade{"OpeningAMail", OpenAMail}, Trade{"SellingCards", SellCards},
        Trade{"BuyingFromTheStore", BuyFromTheStore},
        Trade{"ClaimingTheLoginReward", ClaimTheLoginReward, Missing("ParticleSystemManager")},
        Trade{"ClimbingTheDailyLadder", ClimbTheDailyLadder, Missing("ParticleSystemManager")},
        Trade{"TakingTheOfflineEarnings", TakeTheOfflineEarnings},
        Trade{"ClaimingThePromoCodeRewards", ClaimThePromoCodeRewards,
              Missing("ParticleSystemManager")},
        Trade{"WinningOnTheLadder", WinOnTheLadder, Refused("stocked")},
        Trade{"WinningAFightOnTheLadder", WinAFightOnTheLadder},
        Trade{"WinningASafeOnTheLadder", WinASafeOnTheLadder, Refused("stocked")},
        Trade{"LeavingACounty", LeaveACounty, Refused("stocked")},
        Trade{"ClaimingTheLeaguesSafe", ClaimTheLeaguesSafe, Missing("ParticleSystemManager")}),
    [](const auto& trade) { return trade.param.name; });

}  // namespace
}  // namespace game
