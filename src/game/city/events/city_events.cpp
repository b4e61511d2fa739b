/*
 * Carries out the events that befall a building and its goon. ReceiveFunds and LoseFunds act at
 * once, while MakeTimedEvent turns a saved record into an object that lasts for a while. Such an
 * object gets its duration from EventRules in its constructor, changes the building or goon in
 * Apply and puts that back in Undo. Each kind also supplies the popups and news for its start and
 * its end.
 */
#include "game/city/events/city_events.h"

#include "game/city/buildings/building.h"
#include "game/city/events/event_popups.h"
#include "game/city/events/random_event_system.h"
#include "game/city/panel/goons_panel_script.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/city/police/police_manager.h"
#include "game/city/visuals/building_visual.h"
#include "game/cloud/gateway/notification_saves.h"
#include "game/cloud/offline/offline_cash_generation_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

using enum NotificationPolarity;
using Topic = HustleNotificationType;

constexpr float BOOM_INCOME_MODIFIER = 2;
// An upgrade that costs 100 costs 80 while the event lasts.
constexpr float CHEAPER_UPGRADES_MULTIPLIER = 0.8f;

HustleNotification News(Topic topic, NotificationPolarity polarity, std::string_view headline,
                        std::string_view place) {
    HustleNotification news;
    news.hustleNotificationType = topic;
    news.polarity = polarity;
    news.name = fmt::format("{} {}", headline, place);
    news.timestamp = TimeManager::instance->CurrentTimestamp();
    return news;
}

double FundsOf(const Building& building) {
    // The sum follows the building's own earnings and cooldown and its city, so gains and losses
    // grow with the business.
    return EventRules::FundsAmount(building.TotalCashPerClick(), building.buildingData.cooldown,
                                   building.CityIndex());
}

// A goon goes back to his building only if both are still free.
void ReturnToWork(const Handle<GoonScript>& goon, Building& building) {
    const bool goonIsFree =
        !goon->IsEmployed() && !goon->isArrested && !GoonSideHustlesController::IsHustling(*goon);
    // If either is taken, both are left as they are. The `false` means this is not a load, so the
    // assignment is saved.
    if (goonIsFree && !building.assignedGoon && !building.IsShutdown()) {
        building.SetGoon(goon, false);
    }
    // Runs even when the goon stays away, since his being free again also changes what the panel
    // shows.
    GoonsPanelScript::instance->UpdateHolders();
}

// Good luck that lasts as long as the goon who brought it stays, and keeps other events away.
class BoostEvent : public IRandomEventWithID {
public:
    using IRandomEventWithID::IRandomEventWithID;

private:
    // Sets the bonus, or with false puts back the neutral value of 1. Switch calls it for both, so
    // a new kind of boost needs no Apply or Undo of its own.
    virtual void SetBoost(bool on) = 0;

    void Apply() override { Switch(true); }
    void Undo() override { Switch(false); }

    void OnTick() override {
        // True as soon as the goon is removed or replaced, so the boost can end before its time is
        // up.
        if (owner->assignedGoon != worker) {
            Exit();
        }
    }

    void Switch(bool on) {
        SetBoost(on);
        // The hold set by Apply is released by Undo; without that pairing the building would stay
        // on hold after the boost.
        RandomEventSystem::instance->SetCandidatesOnHold(*owner, on);
    }

    // Bases are built before members, so `owner` can be read here. This is whoever works in the
    // building at that moment, not the goon named in the record.
    const Handle<GoonScript> worker = owner->assignedGoon;
};

// Doubles the building's income. Its duration depends on which building it is, not on the
// building's level.
class IBusinessBoomingEvent : public BoostEvent {
public:
    explicit IBusinessBoomingEvent(const Origin& origin)
        : BoostEvent(origin, EventRules::BoomingSeconds(origin.building->workplaceId)) {}

private:
    void SetBoost(bool on) override {
        owner->SetEventIncomeModifier(on ? BOOM_INCOME_MODIFIER : 1);
    }

    // The text is fixed and stands for the modifier of 2, so the two have to change together.
    Task<PopUp> OpenEnterPanel() override { return CreatePanel::BusinessBooming("+ 100 %", owner); }
    void OpenExitPanel() const override { CreatePanel::BusinesBackToNormal(owner); }

    HustleNotification EnterNews() const override {
        return News(Topic::BusinessBooming, Positive, Strings::BusinessBooming(),
                    owner->ScreenName());
    }
    HustleNotification ExitNews() const override {
        return News(Topic::BusinessBackToNormal, Neutral, Strings::BusinessBackToNormal(),
                    owner->ScreenName());
    }
};

// Lowers the price of the building's upgrades. The duration is worked out from its level when the
// event is built, so upgrades bought meanwhile don't alter the figure passed to the base.
class IBuidlingUpgradesCheaperEvent : public BoostEvent {
public:
    explicit IBuidlingUpgradesCheaperEvent(const Origin& origin)
        : BoostEvent(origin, EventRules::CheaperUpgradesSeconds(origin.building->Level())) {}

private:
    void SetBoost(bool on) override {
        owner->SetEventUpgradeCostMultiplier(on ? CHEAPER_UPGRADES_MULTIPLIER : 1);
    }

    // Fixed text again, which goes with the multiplier of 0.8.
    Task<PopUp> OpenEnterPanel() override { return CreatePanel::UpgradesCheaper("+ 20 %", owner); }
    void OpenExitPanel() const override { CreatePanel::UpgradesNormal(owner); }

    HustleNotification EnterNews() const override {
        return News(Topic::UpgradesCheaper, Positive, Strings::UpgradesCheaper(),
                    owner->ScreenName());
    }
    HustleNotification ExitNews() const override {
        return News(Topic::UpgradesBackToNormal, Neutral, Strings::UpgradesBackToNormal(),
                    owner->ScreenName());
    }
};

// Closes the building and sends its goon away for the duration. Meanwhile a tap on the building
// opens this event's panel through clickDelegate.
class IBuildingShutDownEvent : public IRandomEventWithID {
public:
    explicit IBuildingShutDownEvent(const Origin& origin)
        : IRandomEventWithID(origin, EventRules::ShutdownSeconds(origin.building->workplaceId)) {}

private:
    void Apply() override {
        // Another building's open panel is left alone.
        if (SelectedBuildingPanelScript::instance->selectedBuilding == owner) {
            SelectedBuildingPanelScript::instance->Close();
        }
        owner->SetShutdown(true);
        // Nobody takes over, hence `false`: the vacancy is saved and announced.
        owner->RemoveGoon(false);
        // The delegate holds a bare `this`, so it must not outlive the event; Undo clears it.
        owner->visual->clickDelegate = [this] { ActivatePanel(); };
        GoonsPanelScript::instance->UpdateHolders();
        // Shows the progress right away instead of at the next tick.
        OnTick();
    }

    void Undo() override {
        owner->visual->clickDelegate = nullptr;
        // Must come before ReturnToWork, which refuses a building that is still shut down.
        owner->SetShutdown(false);
        ReturnToWork(goon, *owner);
    }

    void OnTick() override { owner->visual->SetShutdownProgress(Progress()); }

    void OnResumed() override {
        OfflineCashGenerationManager::AddBuildingThatActivatedWhileOffline(
            {owner->workplaceId, SecondsOverdue()});
    }

    Task<PopUp> OpenEnterPanel() override {
        // The popup gets ExitAction() so that a consumable or an advert can end the shut-down
        // early.
        return CreatePanel::BuildingShutdown(owner, TimerText(), ExitAction());
    }
    void OpenExitPanel() const override { CreatePanel::BuildingUp(owner); }

    HustleNotification EnterNews() const override {
        return News(Topic::BuildingShutdown, Negative, Strings::BusinessShutDown(),
                    owner->ScreenName());
    }
    HustleNotification ExitNews() const override {
        return News(Topic::BuildingFixed, Neutral, Strings::BusinessUp(), owner->ScreenName());
    }
};

// Takes the goon out of his building for a time set by his level. The building itself stays open,
// so another goon may have the post by the time he is released.
class IGoonArrestedEvent : public IRandomEventWithID {
public:
    explicit IGoonArrestedEvent(const Origin& origin)
        : IRandomEventWithID(origin, EventRules::PrisonSeconds(origin.goon->Level())) {}

private:
    void Apply() override {
        goon->isArrested = true;
        goon->RecallFromWorkplaceAndUpdateHolders();
        // The police manager is handed this very object, and Undo hands it the same pointer on
        // release.
        PoliceManager::instance->NewGoonArrested(this);
        GoonsPanelScript::instance->UpdateHolders();
    }

    void Undo() override {
        // Cleared first, because ReturnToWork turns away a goon who is still marked as arrested.
        goon->isArrested = false;
        PoliceManager::instance->GoonReleased(this);
        ReturnToWork(goon, *owner);
    }

    Task<PopUp> OpenEnterPanel() override {
        return CreatePanel::GoonArrested(goon, owner, TimerText(), ExitAction());
    }
    void OpenExitPanel() const override { CreatePanel::GoonReleased(goon, owner); }

    HustleNotification EnterNews() const override {
        return News(Topic::GoonArrested, Negative, Strings::GoonArrested(), owner->ScreenName());
    }
    HustleNotification ExitNews() const override {
        // Names the city rather than the building, unlike the news of the arrest.
        return News(Topic::GoonReleased, Neutral, "GOON RELEASED", owner->CityName());
    }
};

}  // namespace

void ReceiveFunds(Building& building) {
    const double amount = FundsOf(building);
    // The cash is added before the popup and the news, so it doesn't depend on either.
    MoneyManager::instance->AddCash(amount);
    CreatePanel::FundsRecieved(KMBHelper::Create(amount, true), &building);
    RealtimeSaveManager::SaveHustleNotification(
        News(Topic::CashGained, Positive, "FUNDS RECIEVED", building.ScreenName()));
}

void LoseFunds(Building& building) {
    const double amount = FundsOf(building);
    // With a negative balance, std::min would pick that balance and the minus sign would turn the
    // loss into a gain, so nothing is taken then. Otherwise the loss stops at what is there: 300
    // in cash and a loss of 500 leave 0.
    if (const double cash = MoneyManager::instance->Cash(); cash >= 0) {
        MoneyManager::instance->AddCash(-std::min(amount, cash));
        CreatePanel::FundsLost(KMBHelper::Create(amount, true), &building);
    }
    RealtimeSaveManager::SaveHustleNotification(
        News(Topic::CashLost, Negative, Strings::FundsLost(), building.ScreenName()));
}

// Builds the event that a record describes, looking up its building and goon by their ids. Callers
// must expect null.
std::unique_ptr<IRandomEventWithID> MakeTimedEvent(const RandomEventSaveData& record,
                                                   std::string id) {
    const IRandomEventWithID::Origin origin{Building::FindByBuildingID(record.ownerId),
                                            GoonScript::FindById(record.goonId), record.timestamp,
                                            std::move(id)};
    // Tested before the switch because the constructors read the building or the goon at once to
    // work out the duration.
    if (!origin.building || !origin.goon) {
        return nullptr;
    }
    switch (record.randomEvent) {
        case SavableRandomEventType::GoonArrested:
            return std::make_unique<IGoonArrestedEvent>(origin);
        case SavableRandomEventType::BuildingShutdown:
            return std::make_unique<IBuildingShutDownEvent>(origin);
        case SavableRandomEventType::UpgradesCheaper:
            return std::make_unique<IBuidlingUpgradesCheaperEvent>(origin);
        case SavableRandomEventType::BusinessBooming:
            return std::make_unique<IBusinessBoomingEvent>(origin);
    }
    // Reached by a kind of event that has no timed class here.
    return nullptr;
}

}  // namespace game
