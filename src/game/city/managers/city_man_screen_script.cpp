/*
 * Lets the player pick, recall or bail out a manager for one city. Opening the screen stores the
 * chosen post, and the rows act on that post through the screen's shared instance. The panel of
 * the current manager and the candidate rows are the same component, so both are filled by
 * SetAllStats. A recall refreshes the open screen, while an assignment or a bailout closes it.
 */
#include "game/city/managers/city_man_screen_script.h"

#include <algorithm>

#include "engine/text/text_tools.h"
#include "game/city/managers/city_script.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/goons/lists/row_pool.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

// Needs a goon, so callers must rule out an empty handle first.
float Bonus(const Handle<GoonScript>& goon) {
    return goon->GetCashModifierWithoutBusinessString(true, true);
}

// The best first, and those away on a side hustle last.
GoonScript::List Candidates() {
    GoonScript::List goons = GoonScript::InstantiatedGoonScripts();
    std::erase_if(goons, std::not_fn(&GoonScript::CouldManageCities));
    std::ranges::stable_sort(goons, {}, [](const Handle<GoonScript>& goon) {
        // False sorts before true, which puts the idle first, and the minus sign turns the
        // ascending sort into best first. Idle goons with 10 and 30 and a hustling one with 50
        // come out as 30, 10, 50. Equal goons keep their order.
        return std::pair(GoonSideHustlesController::IsHustling(*goon), -Bonus(goon));
    });
    return goons;
}

}  // namespace

void CityManListHolderScript::SetAllStats(Handle<GoonScript> goon) {
    ShowGoon(goon);
    if (goon) {
        // The city's own manager, above the list, has his bonus written closer than a candidate's.
        const std::string plus = Property<bool>("current") ? "+" : "+ ";
        Self().Set("bonus", plus + KMBHelper::Create(Bonus(goon), false) + "%");
    } else {
        // A post without a manager shows the general title in place of a name.
        Self().Set("name", Strings::ManagerName());
    }
}

void CityManListHolderScript::Assign() {
    // The post is read from the screen at the time of the tap, so selectedCity must still be the
    // city on display.
    CityManScreenScript::instance->selectedCity->SetGoon(goonScript, false);
    CityManScreenScript::instance->SetActive(false);
    AudioController::PlaySound(Sound::AssignGoon);
    AnalyticsManager::SendGoogleAnalytics("cityManagerAssigned", {{"goonId", goonScript->data.id}});
}

void CityManListHolderScript::Recall() {
    goonScript->RecallFromWorkplaceAndUpdateHolders();
    AudioController::PlaySound(Sound::RemoveGoon);
    // The screen stays open, so the current manager's panel and the order of the rows have to be
    // rebuilt.
    CityManScreenScript::instance->RefreshGoons();
}

void CityManListHolderScript::Bailout() {
    WorkerRow::Bailout();
    CityManScreenScript::instance->SetActive(false);
}

void CityManScreenScript::OnCreated() {
    Find<Button>("cityManCloseButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
    });
}

void CityManScreenScript::LoadCityManScreen(Handle<CityScript> post) {
    // Must precede RefreshGoons, which reads the current manager from it.
    selectedCity = post;
    Find<Text>("caption").Set(Strings::ManagerFor() + " " + ToUpper(post->CityName()));
    SetActive(true);
    RefreshGoons();
    // Scrolling belongs to opening alone, so a refresh after a recall does not send the list back
    // to the top.
    list.ScrollTo(0);
}

void CityManScreenScript::RefreshGoons() {
    FindComponent<CityManListHolderScript>("cityManPanel")->SetAllStats(selectedCity->assignedGoon);
    const GoonScript::List goons = Candidates();
    // Shown when no goon could manage a city. Those on a side hustle count as candidates and keep
    // it hidden.
    Find("noGoonsPanel").SetActive(goons.empty());
    FillRows(listItems, "CityManListHolder", list, goons,
             std::mem_fn(&CityManListHolderScript::SetAllStats));
}

REGISTER_COMPONENT(CityManListHolderScript);
REGISTER_COMPONENT(CityManScreenScript);

}  // namespace game
