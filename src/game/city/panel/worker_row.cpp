/*
 * Shows one goon in a list and turns a tap into the action that fits his state. ShowGoon stores
 * the goon and writes his state to the row, and OnClick later reads the state afresh from that
 * stored goon. Derived rows supply Assign and Recall, while bailing out is handled here through
 * the police.
 */
#include "game/city/panel/worker_row.h"

#include "engine/text/markup.h"
#include "engine/text/text_tools.h"
#include "game/city/buildings/workplace.h"
#include "game/city/map/map_position.h"
#include "game/city/police/police_manager.h"
#include "game/core/text/strings.h"
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {

void WorkerRow::OnCreated() {
    for (const Button& button : {Self<Button>(), Find<Button>("actionButton")}) {
        button.OnClick(this, [this] { OnClick(); });
    }
    // The call is virtual, so a derived row can give the card its own action.
    Find<Button>("cardButton").OnClick(this, [this] { OnClickOpenGoonPanel(); });
}

// The order of the tests matters, because the states can overlap. A goon who is both employed and
// arrested gets the bailout, not the recall, and a hustling goon gets just the notice, whatever
// else is true of him.
void WorkerRow::OnClick() {
    if (!goonScript) {
        return;
    }
    if (GoonSideHustlesController::IsHustling(*goonScript)) {
        CreatePanel::CustomInfoPopup("THIS GOON IS CURRENTLY HUSTLING",
                                     "YOU CAN'T ASSIGN HIM TO A CITY WHILE HE IS HUSTLING");
    } else if (goonScript->isArrested) {
        Bailout();
    } else if (goonScript->IsEmployed()) {
        Recall();
    } else {
        Assign();
    }
}

void WorkerRow::Bailout() {
    PoliceManager::instance->OnArrestedGoonClicked(*goonScript);
}

void WorkerRow::ShowGoon(Handle<GoonScript> goon) {
    // Must be set before RefreshWorkingAt, which reads the member and not the argument.
    goonScript = goon;
    const Object row = Self();
    const auto card = FindComponent<GoonIconController>("goonCard");
    const auto button = Find<Button>("actionButton");
    row.Set("vacant", !goon);
    row.Set("hustling", goon && GoonSideHustlesController::IsHustling(*goon));
    row.Set("arrested", goon && goon->isArrested);
    button.SetActive(bool(goon));
    RefreshWorkingAt();
    if (!goon) {
        card->LoadAsUnknownGoon();
        return;
    }
    // Escaped so that characters in a name are not read as text markup.
    row.Set("name", EscapeMarkup(ToUpper(goon->Name())));
    card->LoadAsAssignGoonPanelIcon(goon);
    card->SetArrestedIcon();
    // Tests arrest before employment, as OnClick does, so that the label matches the action.
    // Hustling does not change the label.
    button.SetText(goon->isArrested     ? "BAILOUT"
                   : goon->IsEmployed() ? Strings::Recall()
                                        : Strings::Assign());
}

void WorkerRow::RefreshWorkingAt() const {
    const Handle<Workplace> workplace = goonScript ? goonScript->workplace : nullptr;
    const Object row = Self();
    // Without a workplace just this flag changes, and the other workplace values keep what they
    // last held.
    row.Set("employed", bool(workplace));
    if (workplace) {
        row.Set("workplace", ToUpper(workplace->ScreenName()));
        row.Set("workplaceIcon", workplace->Icon());
        row.Set("city", Strings::At() + " " + ToUpper(workplace->CityName()));
        // Slots count from zero, so slot 0 is shown as city 1.
        row.Set("cityNumber", CitySlot(workplace->CityIndex()) + 1);
    }
}

}  // namespace game
