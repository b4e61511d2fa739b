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
#include "game/progression/missions/mission_button.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shell/bottom_bar/player_profile_visual_queue.h"
#include "game/shell/offline/offline_cash_generation_panel_script.h"
#include "game/shell/popups/blur_script.h"
#include "game/shell/popups/info_popup_type.h"
#include "game/shop/daily/daily_ads_manager.h"
#include "game/shop/monetization/monetization_manager.h"
#include "game/shop/offers/special_offers_manager.h"
#include "game/shop/safes/safe_manager.h"
#include "game/shop/safes/safe_script.h"
#include "game/shop/store/iap_shop.h"
#include "game/shop/store/products.h"
#include "game/tutorial/rewards/promo_code_reward_popup.h"
#include "game/tutorial/rewards/starter_rewards.h"
#include "game/tutorial/steps/tutorial_cast.h"
#include "services/database/snapshot.h"
#include "services/screens/screens.h"
#include "services/services.h"
#include "support/game_loader.h"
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
        std::optional<ViewTree> Spawn(std::string_view delegate, View*) override {
            return host.Lay(delegate);
        }

    private:
        const AnsweringHost& host;
    };

public:
    std::unique_ptr<View> MakeEmptyView(View*) override {
        return std::make_unique<AnsweringView>(*this);
    }

    // What `layouts` names, and else a building's signs: each holds its bubble and its marks.
    ViewTree MakeTemplate(std::string_view address, View*) override {
        if (layouts.contains(address)) {
            return Lay(address);
        }
        ViewTree sign{.view = std::make_unique<AnsweringView>(*this)};
        sign.children.push_back({.view = std::make_unique<AnsweringView>(*this),
                                 .name = "collect",
                                 .scripts = {"CollectButtonScript"}});
        for (const char* mark : {"shutdownIndicator", "fightIndicator"}) {
            sign.children.push_back({.view = std::make_unique<AnsweringView>(*this), .name = mark});
        }
        return sign;
    }

    // A template or a delegate as a test lays it out: the scripts of its root, and its parts
    // with theirs.
    struct Layout {
        std::vector<std::string> scripts;
        std::vector<std::pair<std::string, std::vector<std::string>>> parts;
    };

    std::set<std::string, std::less<>> refused;
    std::map<std::string, Layout, std::less<>> layouts;

private:
    ViewTree Lay(std::string_view name) const {
        ViewTree tree{.view = std::make_unique<AnsweringView>(*this)};
        if (const auto layout = layouts.find(name); layout != layouts.end()) {
            tree.scripts = layout->second.scripts;
            for (const auto& [part, scripts] : layout->second.parts) {
                tree.children.push_back({.view = std::make_unique<AnsweringView>(*this),
                                         .name = part,
                                         .scripts = scripts});
            }
        }
        return tree;
    }
};

// The store's sheet, on which the player says yes.
class AgreeingScreens : public services::Screens {
public:
    Task<bool> PlayAdvert(std::function<void()>) override { return Yes(); }
    void CloseAdvert() override {}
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

// The error of a step that reads a list of the standard library past its end.
constexpr const char* PAST_THE_END = "array::at";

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
             {"totalCashText", "totalTorchesText", "totalDiamondsText", "cpsText", "Map",
              "buyBuildingButton", "upgradeBuildingButton", "buildingGoonButton", "swapGoonButton",
              "nextBuildingButton", "previousBuildingButton", "upgradeMultiplierButtons"}) {
            Object::Create(part, managers);
        }
        WithParts("SafeArea",
                  {"cashAttractor", "torchAttractor", "diamondAttractor", "ClubsButton",
                   "GoonsButton", "ShopButton"},
                  Object::Create("Canvas", managers));
        AddLoader(managers);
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
    using LocalBackend::Stored;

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

// The first business of the first city, on its site, not yet bought.
Handle<Building> PlaceABusiness(Spending& scene) {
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
    return building;
}

std::map<std::string, json> BuyABusiness(Spending& scene) {
    const Handle<Building> building = PlaceABusiness(scene);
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

// The missions, for a trade whose news must not fail there; with `slots` slots, which the missions
// find when they start.
void StartTheMissions(Spending& scene, int slots = 0) {
    const Object missions =
        WithParts("missions", {"missionSlots", "missionLevelSlider"}, scene.managers);
    for (int position = 0; position < slots; ++position) {
        const Object slot =
            Object::Create(fmt::format("slot{}", position), missions.Find("missionSlots"));
        slot.Set("missionPosition", position);
        slot.AddComponent<MissionButton>();
    }
    MissionManager::instance = missions.AddComponent<MissionManager>();
}

// A sublevel with a safe, whose badge fails: the XP comes all the same, and no torches beside the
// safe.
std::map<std::string, json> WinASafeOnTheLadder(Spending& scene) {
    StockTheShop(scene, "SilverSafe");
    StandOnTheLadder(scene, 4);
    EXPECT_TRUE(PveLadder::Safe(4));
    StartTheMissions(scene);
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

// The first business, bought, with `pool` in its pile.
Handle<Building> OwnABusiness(Spending& scene, double pool, Handle<GoonScript> goon = nullptr) {
    const Handle<Building> building = PlaceABusiness(scene);
    building->Restore(1, pool, nullptr, 0);
    building->assignedGoon = goon;
    RealtimeSaveManager::SaveUncollectedCash(pool, building->workplaceId);
    BuildingManager::instance->buildings = {building};
    BuildingManager::instance->boughtBuildingsSortedByPrice = {building};
    return building;
}

// The pile's sign fails to show it emptied: the cash comes all the same, and once. The missions
// are there to hear of the cash, as its news must not fail.
std::map<std::string, json> CollectABusiness(Spending& scene) {
    StartTheMissions(scene);
    const Handle<Building> building = OwnABusiness(scene, GIFT);
    scene.host.refused = {"amount"};
    TapTwice([&building] { building->OnCollect(); });
    return {{"gameManager/cash", CASH + GIFT}, {"buildings/1000/uncollectedCash", 0}};
}

// The same sign fails as the city's manager sweeps the pile into his post.
std::map<std::string, json> SweepACity(Spending& scene) {
    OwnABusiness(scene, GIFT);
    AddressablesManager::GrantGoon(TutorialCast::Get().tutorialManagerGoonReward);
    const Handle<CityScript> post =
        Object::Create("city", scene.managers).AddComponent<CityScript>();
    post->assignedGoon = GoonScript::InstantiatedGoonScripts().at(0);
    scene.host.refused = {"amount"};
    TapTwice([&post] { post->Sweep(); });
    return {{"buildings/0/uncollectedCash", GIFT}, {"buildings/1000/uncollectedCash", 0}};
}

// An hour away, whose staffed business fails to show its pile: the quit time is stored with the
// torches, so that the next load does not pay the hour again.
std::map<std::string, json> TakeTheTimeAway(Spending& scene) {
    LoadManager::instance->loadedTheGame = true;
    StandOnTheLadder(scene, 1);
    PlayerProfileManager::instance->SetPlayerMissionSublevel(1);
    TimeManager::instance->LoadData({.startTimestamp = START, .quitTimestamp = START - 3'600'000});
    AddressablesManager::GrantGoon(TutorialCast::Get().tutorialManagerGoonReward);
    const Handle<Building> building =
        OwnABusiness(scene, 0, GoonScript::InstantiatedGoonScripts().at(0));
    scene.host.refused = {"amount"};
    Tap(OfflineCashGenerationManager::CalculateOfflineCashGeneration);
    EXPECT_GT(building->UncollectedCash(), 0);
    EXPECT_TRUE(scene.StoredAt("gameManager/quitTimestamp").is_number());
    const double anHoursTorches = 60 * TimeManager::instance->TorchesPerMinute();
    return {{"gameManager/uncollectedTorches", anHoursTorches}};
}

// Into the city that pays a cash bonus, whose safe's badge fails: the bonus comes all the same.
std::map<std::string, json> MoveToTheNextCity(Spending& scene) {
    constexpr int CASH_BONUS_LEVEL = 5;
    constexpr double CASH_BONUS = 12e9;
    constexpr int CITY_DIAMONDS = 10;
    StockTheShop(scene, "SilverSafe");
    StartTheMissions(scene);
    PVEFightManager::instance = scene.managers.AddComponent<PVEFightManager>();
    PlayerProfileManager::instance->SetPlayerMissionLevel(CASH_BONUS_LEVEL);
    scene.host.refused = {"stocked"};
    Tap([] { CreatePanel::NextCity(); });
    return {{"gameManager/cash", CASH + CASH_BONUS},
            {"gameManager/diamonds", DIAMONDS + CITY_DIAMONDS},
            {"safes/SilverSafe/numberOfSafes", 1}};
}

// A mission that pays a safe, whose badge fails: the claim is counted all the same, and once. It is
// the second slot of the first city, which stays free until the first is claimed.
std::map<std::string, json> ClaimAMission(Spending& scene) {
    StockTheShop(scene, "SilverSafe");
    PlayerProfileManager::instance->SetPlayerMissionLevel(FIRST_CITY_LEVEL);
    PlayerProfileManager::instance->SetLogicalPlayerMissionLevel(FIRST_CITY_LEVEL);
    StartTheMissions(scene, 2);
    const auto mission = [](double progress) {
        return json{{"missionId", 0},
                    {"missionType", MissionType::EarnTorches},
                    {"missionRewardType", MissionRewardType::SilverSafe},
                    {"missionRewardAmount", 1},
                    {"missionProgress", progress},
                    {"missionGoal", 1}};
    };
    const json saved = {{"0", mission(0)}, {"1", mission(1)}};
    scene.backend.Set(Saved("missions").Text(), saved);
    MissionManager::instance->LoadData(services::Snapshot("missions", saved));
    const Handle<MissionButton> slot = MissionManager::instance->MissionButtons().at(1);
    EXPECT_TRUE(slot->IsComplete());
    const DatabasePath profile = RealtimeSaveManager::ProfilePath();
    const int sublevel = PlayerProfileManager::instance->PlayerMissionSublevel();
    const int count = PlayerProfileManager::instance->MissionTotalCount();
    scene.host.refused = {"stocked"};
    TapTwice([&slot] { slot->MissionFinished(); });
    EXPECT_EQ(scene.Stored(profile.Below("missionSublevel")), sublevel + 1);
    EXPECT_GT(scene.Stored(profile.Below("missionTotalCount")), count);
    return {{"safes/SilverSafe/numberOfSafes", 1}, {"missions/1/missionGoal", -1}};
}

// The last day of a week, whose award fails: the next week is read all the same, so that the next
// claim does not pay the old week again.
std::map<std::string, json> ClaimAWeeksLastDay(Spending& scene) {
    constexpr int WEEK = 7;
    TimeManager::instance->LoadData({.loginDay = WEEK - 1, .startTimestamp = START});
    LoadManager::instance->loginRewards.assign(
        WEEK, {.rewardType = RewardType::Diamonds, .amount = GIFT});
    for (int day = WEEK; day < 3 * WEEK; ++day) {
        scene.backend.Set(fmt::format("LoginRewards/{}", day),
                          {{"rewardType", RewardType::Diamonds}, {"amount", day}});
    }
    const Object calendar =
        WithParts("calendar", {"week", "loginRewardsClaimButton"}, scene.managers);
    calendar.AddComponent<LoginRewards>();
    ParticleSystemManager::instance = nullptr;
    TapTwice([&calendar] { calendar.Find<Button>("loginRewardsClaimButton").Click(); });
    scene.Settle();
    EXPECT_TRUE(LoadManager::instance->loadedLoginRewards);
    EXPECT_EQ(LoadManager::instance->loginRewards.at(0).amount, WEEK);
    return {{"gameManager/diamonds", DIAMONDS + GIFT}, {"gameManager/loginDay", WEEK}};
}

// Where popups stand: the scene's overlay, and the store's on the game's own canvas.
Object OpenTheOverlays(Spending& scene) {
    const Object overlay =
        Object::Create("Blur", Object::Create("SafeArea", Object::Create("Canvas")));
    overlay.AddComponent<BlurScript>();
    Object::Create("Blur", scene.managers.Find("SafeArea")).AddComponent<BlurScript>();
    return overlay;
}

// Ten safes whose main prize is a goon of a rarity that no cards are kept for, owned already: its
// card fails, and the other nine prizes and all the torches come all the same.
std::map<std::string, json> OpenTenSafes(Spending& scene) {
    static const GoonData beyondTheCards = [] {
        GoonData goon = TutorialCast::Get().tutorialEnemyGoonData;
        goon.baseRarity = NUMBER_OF_RARITIES;
        return goon;
    }();
    const GoonData& other = TutorialCast::Get().tutorialManagerGoonReward;
    EXPECT_NE(beyondTheCards.id, other.id);
    StartTheMissions(scene);
    ClubMissionManager::instance = scene.managers.AddComponent<ClubMissionManager>();
    AddressablesManager::GrantGoon(beyondTheCards);
    const Object object = Object::Create("BronzeSafe", scene.managers);
    Object::Create("count", object);
    const Handle<Safe> safe = object.AddComponent<Safe>();
    safe->tenthSafeData.safePrizes.entries = {{.prize = {.goon = &beyondTheCards}, .weight = 100}};
    safe->singleSafeData.safePrizes.entries = {{.prize = {.goon = &other}, .weight = 100}};
    safe->LoadData(SafeScript::BATCH);

    safe->OpenNow(SafeScript::BATCH);
    EXPECT_GT(MoneyManager::instance->Torches(), TORCHES);
    EXPECT_NE(scene.StoredAt(fmt::format("goons/{}", other.id)), json());
    return {{"safes/BronzeSafe/numberOfSafes", 0},
            {"gameManager/torches", MoneyManager::instance->Torches()},
            {fmt::format("duplicates/goons/{}", other.baseRarity), SafeScript::BATCH - 2}};
}

// Runs frames until a popup stands on the overlay, and taps its `button`.
bool TapOnThePopup(const Object& overlay, std::string_view button) {
    for (int frame = 0; frame < 5; ++frame) {
        App::RunFrame(0);
        for (const Object& popup : overlay.Children()) {
            if (!popup.IsReleased()) {
                popup.Find<Button>(button).Click();
                return true;
            }
        }
    }
    return false;
}

// A promo code's popup, whose grant fails: once it is closed, the starter gifts come all the same.
std::map<std::string, json> ShowThePromoCodesPopup(Spending& scene) {
    StockTheShop(scene, "SilverSafe");
    const Object overlay = OpenTheOverlays(scene);
    scene.host.layouts = {
        {"UI_PU_ELEMENT_PromoCodeRewardsPopup",
         {.scripts = {"PopUpPanelScript", "PromoCodeRewardPopup"},
          .parts = {{"closeButton", {}},
                    {"confirmButton", {}},
                    {"goon", {"GoonIconController"}},
                    {"goon", {"GoonIconController"}},
                    {"goon", {"GoonIconController"}}}}},
        {PopupInfoEnumExtension::GetAddress(InfoPopupType::TutorialRewardDiamonds),
         {.scripts = {"PopUpPanelScript"}, .parts = {{"confirmButton", {}}}}},
    };
    PlayerProfileManager::instance->SetPromoCode("PROMO");
    StarterRewards rewards;
    rewards.GiveRandomUncommonManager();
    ParticleSystemManager::instance = nullptr;
    Tap([&rewards] { rewards.GivePromoCodeRewards(); });
    EXPECT_TRUE(TapOnThePopup(overlay, "closeButton"));
    EXPECT_TRUE(TapOnThePopup(overlay, "confirmButton")) << "no starter gift came";
    return {{"tutorial/giftsDue", 2}};
}

// A bundle bought on the offers page, which fails to draw it bought: the key is stored and the
// diamonds come, and the page is drawn a moment later.
std::map<std::string, json> BuyASpecialOffer(Spending& scene) {
    MonetizationManager::instance = scene.managers.AddComponent<MonetizationManager>();
    LoadManager::instance->loadedTheGame = true;
    IAPShop::instance = scene.managers.AddComponent<IAPShop>();
    OpenTheOverlays(scene);
    for (const int inLine : {1, 2}) {
        scene.backend.Set(
            fmt::format("SpecialOffers/OnceInALifetimeBundles/bundle{}", inLine),
            {{"smallOffer", true},
             {"orderInLine", inLine},
             {"content", {{{"contentType", ContentType::Diamonds}, {"amount", GIFT}}}}});
    }
    scene.host.layouts = {
        {"OnceInALifetimeBundleHolder",
         {.scripts = {"SpecialOfferHolder"},
          .parts = {{"tiles", {}}, {"infoButton", {}}, {"buyButton", {"IAPButton"}}}}},
        {"tile",
         {.scripts = {"ContentHolder"},
          .parts = {{"background", {}},
                    {"contentTypeImage", {}},
                    {"amountText", {}},
                    {"contentTypeText", {}}}}},
    };
    for (const char* popup : {"UI_PU_I_SpecialOfferInfo", "UI_PU_I_CustomInfo"}) {
        scene.host.layouts[popup] = {.scripts = {"PopUpPanelScript"},
                                     .parts = {{"cityName", {}},
                                               {"buildingName", {}},
                                               {"closeButton", {}},
                                               {"confirmButton", {}}}};
    }
    // Shown, as the page reads the offers when it is.
    const Object page = Object::Create("offers");
    for (const char* part :
         {"loadingIndicator", "loadingText", "offersContent", "onceInALifetimeBundlesParent",
          "dailyOffersParent", "weeklyOffersParent", "dailyOffersTimerText",
          "weeklyOffersTimerText"}) {
        Object::Create(part, page);
    }
    SpecialOffersManager::instance = page.AddComponent<SpecialOffersManager>();
    for (int frame = 0; frame < 3; ++frame) {
        App::RunFrame(0);
        scene.Settle();
    }
    scene.host.refused = {"discountPercentage"};
    Tap([&page] { page.Find<Button>("buyButton").Click(); });
    scene.Settle();
    EXPECT_TRUE(scene.StoredAt("purchasedOffers/bundle1").is_number());
    // The page puts up the next bundle a moment later, and fails.
    App::RunFrame(1);
    return {{"gameManager/diamonds", DIAMONDS + GIFT}};
}

// The step that fails comes between what is given and what is taken, or between a gift and its
// mark; it must fail, and nothing else may, as an error caught in the second half would go unseen.
// An error of a claim that runs as a task that nobody awaits is told at the end of the frame; and
// a task that the arrival of the writes lets go on tells its error at the end of the next.
TEST_P(Spending, NothingForFreeAndNothingForNothing) {
    const std::map<std::string, json> stored = GetParam().fail(*this);
    App::RunFrame(0);
    for (const auto& [path, value] : stored) {
        EXPECT_EQ(StoredAt(path), value) << path;
    }
    App::RunFrame(0);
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
        Trade{"ClaimingTheLeaguesSafe", ClaimTheLeaguesSafe, Missing("ParticleSystemManager")},
        Trade{"CollectingABusiness", CollectABusiness, Refused("amount")},
        Trade{"SweepingACity", SweepACity, Refused("amount")},
        Trade{"TakingTheTimeAway", TakeTheTimeAway, Refused("amount")},
        Trade{"MovingToTheNextCity", MoveToTheNextCity, Refused("stocked")},
        Trade{"OpeningTenSafes", OpenTenSafes, PAST_THE_END},
        Trade{"ClaimingAMission", ClaimAMission, Refused("stocked")},
        Trade{"ClaimingAWeeksLastDay", ClaimAWeeksLastDay, Missing("ParticleSystemManager")},
        Trade{"ShowingThePromoCodesPopup", ShowThePromoCodesPopup,
              Missing("ParticleSystemManager")},
        Trade{"BuyingASpecialOffer", BuyASpecialOffer, Refused("discountPercentage")}),
    [](const auto& trade) { return trade.param.name; });

}  // namespace
}  // namespace game
