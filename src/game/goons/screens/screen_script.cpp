/*
 * Runs the detail screen that goons and items share. OpenQueue takes the list, draws the current
 * entry and puts it on the stage; the arrows then move through the queue, and closing empties it.
 * BuyUpgrade is the common end of each kind of step, and relies on the subclass's GainLevel to
 * raise the level and on UpdateUI to redraw afterwards.
 */
#include "game/goons/screens/screen_script.h"

#include "engine/base/scope_exit.h"
#include "engine/text/text_tools.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/cards/card_texts.h"
#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/lists/stuff_list_script.h"
#include "game/goons/screens/safe_chances_popup.h"
#include "game/goons/screens/stat_texts.h"
#include "game/shell/layout/render_area_full_screener.h"
#include "game/shell/popups/shortage_popups.h"

namespace game {

void ScreenScript::OnCreated() {
    leftArrow.OnClick(this, [this] { Step(false); });
    rightArrow.OnClick(this, [this] { Step(true); });
    upgradeButton.OnClick(this, [this] { BuyUpgrade(UpgradeStep::LevelUp); });
    Find<Button>("backButton").OnClick(this, [this] { Close(); });

    OnClick("fightStatsButton", [this] { Self().Set("showsFightStats", true); });
    OnClick("businessStatsButton", [this] { Self().Set("showsFightStats", false); });
    OnClick("fullScreenButton",
            [this] { Self().RequireComponent<RenderAreaFullScreener>()->ToggleFullScreen(); });
    OnClick("safeChancesButton", [this] { CreatePanel::SafeChances(&Shown().definition); });
}

void ScreenScript::OnClick(std::string_view buttonName, Action action) {
    Find<Button>(buttonName).OnClick(this, [action] {
        AudioController::PlaySound(Sound::DefaultClick);
        action();
    });
}

void ScreenScript::OpenQueue(ScreenQueue<Handle<GoonItem>> queue) {
    screenQueue = std::move(queue);
    // With a single entry the arrows would only lead back to it. The list can't be empty, as
    // UpdateUI reads the current entry at once.
    leftArrow.SetActive(screenQueue.Count() > 1);
    rightArrow.SetActive(screenQueue.Count() > 1);
    UpdateUI();
    SetActive(true);
    scene->Show(screenQueue.CurrentItem());
    Shown().MarkOpened();
}

void ScreenScript::Step(bool moveRight) {
    // Taps during a slide are dropped before the queue moves, so the texts and the figure on the
    // stage can't drift apart.
    if (!scene->CameraFinishedMoving()) {
        return;
    }
    if (moveRight) {
        screenQueue.ShiftRight();
    } else {
        screenQueue.ShiftLeft();
    }
    AudioController::PlaySound(Sound::LeftRight);

    // Items always slide the same way.
    scene->SlideTo(screenQueue.CurrentItem(), moveRight || Kind() == CardKind::Item);
    UpdateUI();
    Shown().MarkOpened();
}

void ScreenScript::Close() {
    AudioController::PlaySound(Sound::BackClick);
    SetActive(false);
    StuffListScript::instance->Return();
}

void ScreenScript::OnDisabled() {
    // From here on the current entry is an empty handle, by which the goon screen knows that it is
    // closed. Shown() dereferences that handle, so it needs an open screen.
    screenQueue = {};
}

void ScreenScript::BuyUpgrade(UpgradeStep step) {
    if (!Shown().IsUpgradeable()) {
        // Repeated taps don't stack popups: another opens only once the task of the last one is
        // done.
        if (noTorchesPanel.IsDone()) {
            noTorchesPanel = CreatePanel::NoTorches();
        }
        return;
    }
    AudioController::PlaySound(step == UpgradeStep::LevelUp ? Sound::LevelUp : Sound::StarUp);
    scene->Celebrate(step);

    // Both are read before GainLevel, because the price is that of the step being bought and the
    // old level shows whether it succeeded. If a cap keeps level 10 at 10, nothing is charged.
    const int price = Shown().UpgradeTorchPrice();
    const int oldLevel = Shown().Level();
    {
        // A level that was gained is paid for, however the rest of the step ends.
        const ScopeExit pay([this, price, oldLevel] {
            if (Shown().Level() > oldLevel) {
                MoneyManager::instance->AddTorches(-price);
            }
        });
        GainLevel();
    }
    // The block above has ended, so the torches are already paid and the button's shine reflects
    // what is left.
    UpdateUI();
}

void ScreenScript::UpdateUI() {
    const GoonItem& shown = Shown();
    const int rarity = shown.definition.baseRarity;
    Self().Set("rarity", rarity);
    Self().Set("stars", shown.StarLevel());
    nameText.SetPlain(ToUpper(ShortenedName(shown.Name())));
    levelText.Set(LevelText(shown.Level()));
    goonPowerText.Set("<sprite=9>   " + KMBHelper::Create(shown.Power(), true));
    cardsImage.SetSprite(CardSprite(Kind(), rarity));
    // Duplicates are counted by kind and rarity, so things of the same kind and rarity show the
    // same number.
    cardsText.Set(DuplicatesText(Mechanic::Duplicates(Kind())[rarity]));
    SetStats();
    UpdateUpgradeButton();
}

// Shows one control for the next step. A level has the live upgrade button, the end of all steps
// has the same button greyed out, and a star-up has its own. For an essence step both are hidden
// here, and the goon screen shows its essence button.
void ScreenScript::UpdateUpgradeButton() {
    const UpgradeStep step = Shown().NextStep();
    const bool levels = step == UpgradeStep::LevelUp;
    const std::string price = KMBHelper::Create(Shown().UpgradeTorchPrice(), false);

    upgradeButton.SetActive(levels || step == UpgradeStep::MaxedOut);
    upgradeButton.SetInteractable(levels);
    upgradeButton.SetText(levels ? "<sprite=3>   " + price : Strings::MaxedOut());
    upgradeButton.Set("shining", levels && Shown().IsUpgradeable());

    starUpButton->SetActive(step == UpgradeStep::StarUp);
    if (step == UpgradeStep::StarUp) {
        starUpButton->Show();
    }
}

void ScreenScript::ShowStats(const CombatStats& now, const CombatStats& next, float cashBonus,
                             const CombatStats& items, float itemsCashBonus) const {
    // At the cap the current stats also stand in for the next ones, which leaves no gain between
    // them. The texts are matched to `statTexts` by position, so StatTexts mustn't return more
    // than its four.
    const auto texts = StatTexts(now, IsAtRarityCap() ? now : next, items);
    for (std::size_t stat = 0; stat < texts.size(); ++stat) {
        statTexts[stat].Set(texts[stat]);
    }
    const std::string itemsPart = " + " + ToFixedText(itemsCashBonus, 1) + "%";
    // The items' part appears only above zero: a bonus of 5 adds " + 5.0%".
    cashModifierText.Set(CashBonusText(cashBonus, !IsAtRarityCap()) +
                         (itemsCashBonus > 0 ? itemsPart : ""));
}

bool ScreenScript::IsAtRarityCap() const {
    // This is the last level that the rarity allows, not the point where a star-up or an essence
    // step comes next.
    return Shown().Level() == Shown().definition.MaxLevel();
}

}  // namespace game
