/*
 * A menu of testing shortcuts: its buttons grant currency, consumables, goons and items, solve
 * missions, finish a city and show tutorial panels. Creating the menu binds the buttons to
 * handlers, which act on the game's live managers, so what they change is the running game's own
 * state. The wallet buttons share one input field, whose text is read at each tap. Handlers that
 * open something beneath the menu release it afterwards, so that the result can be seen.
 */
#include "game/city/buildings/building.h"
#include "game/city/camera/camera_script.h"
#include "game/city/map/city_buildings_script.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/prelude.h"
#include "game/progression/missions/mission_button.h"
#include "game/progression/missions/mission_manager.h"
#include "game/tutorial/director/tutorial_manager.h"
#include "game/tutorial/panels/side_panels.h"

namespace game {
namespace {

// More than any city asks for.
constexpr int SUBLEVELS_TO_FINISH_A_CITY = 50;

// What the tutorial's side panels are tried with: a story of three pages, and a tip.
constexpr const char* SAMPLE_STORY =
    "Every business in town earns while you are away, up to what its till holds. Come back often "
    "and collect, then put the cash into the next level: each level costs more than the last, and "
    "pays more too. When a whole city is bought, the next one waits.";
constexpr const char* SAMPLE_TIP_FIRST = "Costly buttons fill while you hold them.";
constexpr const char* SAMPLE_TIP_SECOND = "Let go before they are full, and nothing is spent.";

// Looks for the named object below the tutorial manager's own; the type asked for must be a
// component of that object. The manager must exist by the time of the call.
template <class Panel>
Handle<Panel> TutorialPanel(std::string_view name) {
    return TutorialManager::instance->Self().Find(name).RequireComponent<Panel>();
}

void IncreasePlayerMissionSublevelByAmount(int amount) {
    auto& profile = *PlayerProfileManager::instance;
    profile.SetPlayerMissionSublevel(profile.PlayerMissionSublevel() + amount);
    // Comes after the new sublevel is stored, so that the slider is updated from it.
    MissionManager::instance->UpdateSlider();
}

void SolveMission(MissionButton& slot) {
    // Hands over the mission's whole goal, whatever progress it had; a slot that is not live is
    // left alone.
    if (slot.IsLive()) {
        slot.UpdateMissionProgress(slot.Record().missionGoal);
    }
}

void BuyTheCityInView() {
    for (const auto& building :
         CameraScript::instance->CurrentActiveCityBuildingsScript()->buildings) {
        // Buildings that are already bought keep their level, so a second run on the same city has
        // nothing left to buy.
        if (!building->IsBought()) {
            // The price is added just before it is needed, so the purchase is covered whatever the
            // wallet held. It has to be read before the upgrade, after which the current price may
            // be another one.
            MoneyManager::instance->AddCash(building->CurrentUpgradePrice());
            building->UpgradeTheBuilding();
        }
    }
}

void FinishLevel() {
    BuyTheCityInView();
    IncreasePlayerMissionSublevelByAmount(SUBLEVELS_TO_FINISH_A_CITY);
    for (const auto& slot : MissionManager::instance->MissionButtons()) {
        SolveMission(*slot);
        // Asked again because solving the mission may have changed the slot; only one that is
        // still live is clicked.
        if (slot->IsLive()) {
            slot->OnClick();
        }
    }
}

void GiveAllGoons() {
    for (const GoonData& goon : AddressablesManager::LoadedGoonData()) {
        // Goons the player already has are skipped, so a second tap grants only those whose data
        // has been loaded since.
        if (!GoonScript::FindById(goon.id)) {
            AddressablesManager::GrantGoon(goon);
        }
    }
}

void GiveAllItems() {
    for (const ItemData& item : AddressablesManager::LoadedItemData()) {
        // Matched by id, as with the goons, so no item is granted twice.
        if (!ItemScript::FindById(item.id)) {
            AddressablesManager::GrantItem(item);
        }
    }
}

// Shortcuts for whoever is testing the game.
class InGameCheatsMenu : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void BindWallet();
    void BindMissions();
    void BindTutorialPanels();
    double GetAmount() const;

    // Both parts are looked up while the component is being constructed, so they must be in the
    // template before OnCreated runs.
    InputField amountInput = Find<InputField>("amountInput");
    Button closeButton = Find<Button>("closeButton");
};

void InGameCheatsMenu::OnCreated() {
    BindWallet();
    BindMissions();
    BindTutorialPanels();
    Find<Button>("giveAllGoons").OnClick(this, GiveAllGoons);
    Find<Button>("giveAllItems").OnClick(this, GiveAllItems);
    closeButton.OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        // Release stays the last step, because it removes this menu.
        Release();
    });
}

void InGameCheatsMenu::BindWallet() {
    // The member pointer is applied to the manager at the tap and not at binding, so one helper
    // serves the three currencies, and the amount is what the field holds by then.
    const auto currency = [this](const char* button, void (MoneyManager::*add)(double)) {
        Find<Button>(button).OnClick(this,
                                     [this, add] { (*MoneyManager::instance.*add)(GetAmount()); });
    };
    currency("addCash", &MoneyManager::AddCash);
    currency("addTorches", &MoneyManager::AddTorches);
    currency("addDiamonds", &MoneyManager::AddDiamonds);

    const auto consumable = [this](const char* button, ConsumableType type) {
        Find<Button>(button).OnClick(this, [this, type] {
            // Consumables are counted in whole pieces, so the typed number is converted first.
            MoneyManager::instance->AddConsumable(type, ToInt(GetAmount()));
        });
    };
    consumable("addBatteries", ConsumableType::RechargeBatteries);
    consumable("addBailOut", ConsumableType::GoonJailBailouts);
    consumable("addBuildingUp", ConsumableType::BuildingResumes);
}

void InGameCheatsMenu::BindMissions() {
    for (const Button& button : FindAll<Button>("solveMission")) {
        // The index is read from the button once and captured by value, while the slot is looked
        // up at each tap. An index outside the range makes at() throw.
        button.OnClick(this, [slot = button.Get<int>("index")] {
            SolveMission(*MissionManager::instance->MissionButtons().at(slot));
        });
    }
    Find<Button>("raiseSublevel").OnClick(this, [] { IncreasePlayerMissionSublevelByAmount(1); });

    // The missions' popups open beneath this one.
    Find<Button>("finishLevel").OnClick(this, [this] {
        FinishLevel();
        Release();
    });
}

// Each shows after its pause, once this menu is out of the way.
void InGameCheatsMenu::BindTutorialPanels() {
    Find<Button>("showStory").OnClick(this, [this] {
        TutorialPanel<TutorialStoryPopUpPanel>("storyPopUp")->setUpAndShow(SAMPLE_STORY);
        Release();
    });
    Find<Button>("showQuickTip").OnClick(this, [this] {
        TutorialPanel<TutorialQuickTipPanel>("quickTip")
            ->setUpAndShow(SAMPLE_TIP_FIRST, SAMPLE_TIP_SECOND);
        Release();
    });
}

double InGameCheatsMenu::GetAmount() const {
    const std::optional<double> amount = ParseNumber(amountInput.GetText());
    // Text that is not a number is logged and counts as 0, so the wallet buttons then add nothing.
    if (!amount) {
        Log::Warning("Input mora biti double!!!!");
    }
    return amount.value_or(0);
}

}  // namespace

REGISTER_COMPONENT(InGameCheatsMenu);

}  // namespace game
