/*
 * Drives the side hustle screen: the selected rarity decides which of the controller's hustles
 * Hustle() returns, and the buttons act on that one. Picks go through AssignGoon and RemoveGoon,
 * which change the hustle and then redraw with UpdateUI. When a hustle finishes or a reward is
 * claimed, the controller raises OnRewardClaimable, and that redraws the screen too. UpdateSlider
 * runs each frame for the timers, while UpdateRows runs each second for the open list.
 */
#include "game/fights/side_hustles/goon_side_hustles_view.h"

#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/content/content_helper.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/fights/side_hustles/goon_side_hustles_select_goon_view.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/lists/row_pool.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/create_panel.h"
#include "game/shell/popups/shortage_popups.h"

namespace game {

REGISTER_COMPONENT(GoonSideHustlesView);

using enum GoonSideHustleState;

void GoonSideHustlesView::OnCreated() {
    for (int rarity = 0; rarity < NUMBER_OF_RARITIES; ++rarity) {
        rarityButtons[rarity].SetText(RarityToString(rarity));
    }
    SetupButtonListeners();
    // FinishHustle and ClaimReward lean on this redraw after a success and don't call UpdateUI
    // themselves. The controller must exist before this component is created.
    GoonSideHustlesController::instance->OnRewardClaimable.Add(this, [this](bool) { UpdateUI(); });

    // A goon may be let out of jail while the list is open.
    TimeManager::instance->TickEverySecond.Add(this, [this] { UpdateRows(); });
}

void GoonSideHustlesView::SetupButtonListeners() {
    const auto wire = [this](const Button& button, Sound sound, Action action) {
        // Sound and action are captured by value because the handler outlives this call and the
        // references would dangle.
        button.OnClick(this, [sound, action] {
            AudioController::PlaySound(sound);
            action();
        });
    };
    for (int rarity = 0; rarity < NUMBER_OF_RARITIES; ++rarity) {
        wire(rarityButtons[rarity], Sound::LeftRight,
             [this, rarity] { SetSelectedRarity(rarity); });
    }
    wire(Find<Button>("leftArrow"), Sound::LeftRight,
         [this] { SetSelectedRarity(currentlySelectedRarity - 1); });
    wire(Find<Button>("rightArrow"), Sound::LeftRight,
         [this] { SetSelectedRarity(currentlySelectedRarity + 1); });

    // Only the slots on the main screen open the list; those inside assignGoonsPanel aren't wired
    // here.
    for (const Button& square : squares.FindAll<Button>("slot")) {
        wire(square, Sound::DefaultClick, [this] { OpenAssignGoonsPanel(); });
    }
    wire(Find<Button>("assignGoonsCloseButton"), Sound::BackClick,
         [this] { assignGoonsPanel.SetActive(false); });
    wire(Find<Button>("autoEquipButton"), Sound::DefaultClick, [this] { AutoEquipGoons(); });
    wire(Find<Button>("startHustleButton"), Sound::DefaultClick, [this] { StartHustle(); });
    wire(Find<Button>("finishHustleButton"), Sound::DefaultClick, [this] { FinishHustle(); });
    wire(Find<Button>("claimRewardButton"), Sound::DefaultClick, [this] { ClaimReward(); });
}

void GoonSideHustlesView::OnDisabled() {
    // The controller may have gone first, when the whole scene does.
    if (!GoonSideHustlesController::instance) {
        return;
    }
    for (GoonSideHustle& hustle : GoonSideHustlesController::instance->hustles) {
        // Goes over the hustles of all rarities, as the player may have picked goons for several
        // before closing. Those in progress or finished keep their goons.
        if (hustle.State() == NotActive) {
            hustle.ResetHustle();
        }
    }
    assignGoonsPanel.SetActive(false);
}

void GoonSideHustlesView::SetSelectedRarity(int rarity) {
    // Wraps round at both ends, so the arrows can pass one below or one above the range. With four
    // rarities, left from 0 gives (-1 + 4) % 4 = 3, and right from 3 gives 7 % 4 = 3 + 1 - 4 = 0
    // after the wrap, since 4 + 4 = 8 leaves nothing over.
    currentlySelectedRarity = (rarity + NUMBER_OF_RARITIES) % NUMBER_OF_RARITIES;
    UpdateUI();
}

GoonSideHustle& GoonSideHustlesView::Hustle() const {
    // Relies on the controller's list being in rarity order. The reference is looked up afresh on
    // each call, because LoadData rebuilds the list.
    return GoonSideHustlesController::instance->hustles[currentlySelectedRarity];
}

GoonScript::List GoonSideHustlesView::Candidates() const {
    return GoonScript::GetUnlockedGoonsByRaritySortedByUnemployedThenEmployedThenArrested(
        Hustle().model.neededGoonRarity);
}

void GoonSideHustlesView::OpenAssignGoonsPanel() {
    // Taken once per opening: sorting again on each refresh would move rows under the player's
    // finger as goons change state.
    listedGoons = Candidates();
    noGoonsIndicator.SetActive(listedGoons.empty());
    // Must come before UpdateRows, which does nothing while the panel is hidden.
    assignGoonsPanel.SetActive(true);
    UpdateRows();
    goonRows.ScrollTo(0);
}

bool GoonSideHustlesView::AssignGoon(const GoonScript& goon) {
    // The job check comes first, so an employed goon never reaches the hustle's slots.
    if (goon.IsEmployed() || !Hustle().Assign(goon.data.id)) {
        return false;
    }
    // Closed before UpdateUI, so the rows of a list that is going away aren't filled again.
    if (Hustle().IsFull()) {
        assignGoonsPanel.SetActive(false);
    }
    UpdateUI();
    return true;
}

void GoonSideHustlesView::RemoveGoon(const GoonScript& goon) {
    Hustle().Remove(goon.data.id);
    UpdateUI();
}

void GoonSideHustlesView::AutoEquipGoons() {
    // Tries the candidates in their sorted order, unemployed first, and lets AssignGoon refuse the
    // unfit. Once the slots are full the remaining calls return false and change nothing.
    for (const Handle<GoonScript>& goon : Candidates()) {
        AssignGoon(*goon);
    }
}

void GoonSideHustlesView::StartHustle() {
    // A hustle can't start with some of its slots empty.
    if (!Hustle().IsFull()) {
        CreatePanel::CustomInfoPopup("GOONS PLEASE",
                                     "YOU DIDN'T SELECT THE GOONS YOU WANT TO HUSTLE");
        return;
    }
    Hustle().StartHustle();
    UpdateUI();
}

void GoonSideHustlesView::FinishHustle() {
    // The time may have run out since the last frame, and then the end costs nothing.
    GoonSideHustlesController::instance->FinishThoseOver();
    // Without this check a hustle that ended a moment ago would go on to the diamond price.
    if (Hustle().State() != InProgress) {
        UpdateUI();
        return;
    }
    // Having exactly the price is enough.
    if (MoneyManager::instance->Diamonds() < Hustle().model.finishForDiamondsPrice) {
        CreatePanel::NoDiamonds();
        return;
    }
    Hustle().FinishHustle();
    // Tells the listeners, among them this screen and the badge on the bottom bar, that a reward
    // now waits.
    GoonSideHustlesController::instance->OnHustleFinishedOrRewardClaimed();
}

void GoonSideHustlesView::ClaimReward() {
    Hustle().ClaimReward();
    // Raised even if other rewards still wait; the event carries the answer for all hustles
    // together.
    GoonSideHustlesController::instance->OnHustleFinishedOrRewardClaimed();
}

void GoonSideHustlesView::UpdateUI() {
    const GoonSideHustleModel& model = Hustle().model;
    const Object screen = Self();
    screen.Set("rarity", currentlySelectedRarity);
    screen.Set("hustleName", model.name);
    screen.Set("rarityName", RarityToString(currentlySelectedRarity));
    screen.Set("neededGoons", model.neededGoons);
    screen.Set("finished", Hustle().State() == Finished);

    // The three centers exclude one another, each tied to one state.
    Find("centerWhenNotActive").SetActive(Hustle().State() == NotActive);
    Find("centerWhenInProgress").SetActive(Hustle().State() == InProgress);
    Find("centerWhenFinished").SetActive(Hustle().State() == Finished);
    Find<Text>("durationText").Set(TimeManager::TimestampToString(model.duration));
    Find<Button>("finishHustleButton")
        .SetText(fmt::format("FINISH {}     <sprite=11>", model.finishForDiamondsPrice));

    const std::vector<Image> icons = FindAll<Image>("rewardIcon");
    const std::vector<Text> amounts = FindAll<Text>("rewardAmount");
    for (std::size_t index = 0; index < model.rewards.size(); ++index) {
        const Content& reward = model.rewards[index];
        icons[index].SetSprite(
            ContentHelper::GetContentTypeAndBackgroundSprites(reward.contentType).sprite);
        amounts[index].Set(std::to_string(reward.amount));
    }
    // The last amount text belongs to the experience, after those of the rewards. With two rewards
    // the loop fills texts 0 and 1, so the screen needs a third for this one.
    amounts.back().Set(std::to_string(model.xpRewardForEachGoon));

    UpdateSlots(squares);
    UpdateSlots(assignGoonsPanel);
    UpdateRows();
    UpdateSlider();
}

void GoonSideHustlesView::UpdateSlots(const Object& holder) const {
    const GoonScript::List goons = Hustle().Goons();
    const std::vector<Button> slots = holder.FindAll<Button>("slot");
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Handle<GoonScript> goon = index < goons.size() ? goons[index] : nullptr;
        const auto card = slots[index].GetComponentInChildren<GoonIconController>();
        const bool picking = Hustle().State() == NotActive;
        // A slot past the end of the hustle's list is hidden. One within it but empty shows only
        // while goons can still be picked: with a list of two where one is filled, the second slot
        // is an open square before the start, and the third stays hidden.
        slots[index].SetActive(index < goons.size() && (goon || picking));
        slots[index].SetInteractable(picking);
        card->SetActive(static_cast<bool>(goon));
        if (goon) {
            card->LoadAsEventGoon(goon);
        }
    }
}

void GoonSideHustlesView::UpdateRows() {
    if (assignGoonsPanel.IsActive()) {
        // Uses the stored listedGoons, and asks the hustle anew which of them are picked.
        FillRows(selectGoonViews, "HustleGoonRow", goonRows, listedGoons,
                 [this](auto& row, const auto& goon) {
                     row.SetGoon(goon, Hustle().Holds(goon->data.id));
                 });
    }
}

void GoonSideHustlesView::UpdateSlider() const {
    const std::int64_t now = TimeManager::instance->CurrentTimestamp();
    // The rarity buttons show progress for all hustles, not just the selected one, and Id()
    // doubles as the button's index.
    for (const GoonSideHustle& hustle : GoonSideHustlesController::instance->hustles) {
        rarityButtons[hustle.model.Id()].Set("progress", hustle.Progress(now));
    }
    timerSlider.SetValue(Hustle().Progress(now));
    timerText.Set(TimeManager::ConvertLongTimestampToHHMMSSString(Hustle().Remaining(now)));
}

}  // namespace game
