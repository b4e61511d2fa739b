/*
 * Adds to the shared detail screen what only goons have: rank, XP bar, item slots and business
 * bonuses. ScreenScript holds the queue that Goon() reads, and calls back into GainLevel and
 * SetStats while it buys a level or refreshes. UpdateUI redraws everything from the goon, except
 * that a running XP animation keeps the slider to itself until it ends or another goon is shown.
 */
#include "game/goons/screens/goon_screen_script.h"

#include "game/city/buildings/business_type.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/strings.h"
#include "game/goons/cards/card_texts.h"
#include "game/goons/lists/inventory_list_script.h"
#include "game/goons/model/item_script.h"
#include "game/goons/screens/goon_popups.h"
#include "game/shell/popups/close_pop_up_button_script.h"

namespace game {
namespace {

constexpr float XP_FILL_SECONDS = 0.3f;

}  // namespace

void GoonScreenScript::OnCreated() {
    ScreenScript::OnCreated();

    // The item type is the index into `slots`, so the order of the buttons there has to match the
    // enum.
    for (const ItemType type : ITEM_TYPES) {
        OnClick(slots[static_cast<int>(type)].Name(),
                [this, type] { InventoryListScript::instance->Open(Goon(), type); });
    }
    autoEquipButton.OnClick(this, [this] { OnAutoEquipClick(); });
    OnClick("essenceInfoButton", [this] { CreatePanel::EssenceInfo(Goon()->EssenceLevel()); });
    OnClick("renameButton",
            [this] { renamePopup.RequireComponent<ClosePopUpButtonScript>()->Open(); });
    OnClick("detailedStatsButton", [this] {
        showDetailedStats = !showDetailedStats;
        SetStats();
    });
    // Items can change while this screen is closed, when there is no goon to draw.
    GoonScript::OnAnyItemChanged.Add(this, [this] {
        if (Goon()) {
            UpdateUI();
        }
    });
}

void GoonScreenScript::OnDisabled() {
    ScreenScript::OnDisabled();
    // Both have an active state of their own, and would otherwise still be open when the screen is
    // next shown.
    inventory.SetActive(false);
    renamePopup.SetActive(false);
}

Handle<GoonScript> GoonScreenScript::Goon() const {
    // The cast relies on the queue having been opened with goons. An empty queue gives a null
    // handle, which stays null through the cast.
    return static_cast<GoonScript*>(screenQueue.CurrentItem().Get());
}

void GoonScreenScript::UpdateUI() {
    ScreenScript::UpdateUI();

    const int type = static_cast<int>(Goon()->data.type);
    Self().Set("typeIcon", SpriteManager::Get().goonTypeSprites[type]);
    Self().Set("tile", SpriteManager::Get().goonTypeIconTiles[type]);
    SetEssenceImage();
    SetSlots();
    SetBuildingBonusTexts();

    // A fill started for one goon mustn't go on drawing over the bar of the next.
    if (animatedGoon != Goon()) {
        sliderAnimation.Cancel();
    }
    if (sliderAnimation.IsDone()) {
        SetXPSlider();
    }
}

// Sets the XP to the exact threshold of the next level, so one purchase gains one level at most
// and surplus XP is never created. BuyUpgrade compares the levels afterwards to decide on the
// payment, so a refused level needs no report from here.
void GoonScreenScript::GainLevel() {
    const int oldLevel = Goon()->Level();
    const int oldXP = Goon()->XP();
    Goon()->SetXP(GetXPForLevel(oldLevel + 1));

    sliderAnimation.Cancel();
    if (Goon()->Level() > oldLevel) {
        animatedGoon = Goon();
        sliderAnimation = Run(FillXPSlider(oldLevel, oldXP));
    }
}

void GoonScreenScript::SetStats() {
    const GoonScript& goon = *Goon();
    const CombatStats items = goon.TotalItemStats();
    Self().Set("detailed", showDetailedStats);
    if (showDetailedStats) {
        // Detailed, the goon's own figures and those of its items go in separately; otherwise the
        // items are added to both the current and the next stats, so that the difference shown is
        // the level's alone.
        ShowStats(goon.Stats(), goon.NextLevelStats(),
                  goon.GetCashModifierWithoutBusinessString(false, true), items,
                  goon.GetCashModifierWithoutBusinessString(true, false));
    } else {
        ShowStats(goon.TotalStats(), goon.NextLevelStats() + items,
                  goon.GetCashModifierWithoutBusinessString(true, true));
    }
}

void GoonScreenScript::SetEssenceImage() {
    const int essenceLevel = Goon()->EssenceLevel();
    essenceLevelImage.SetSprite(SpriteManager::Get().essenceEpaulettes[essenceLevel]);
    essenceLevelText.Set(EssenceButton::EssenceRankNames[essenceLevel]);

    essenceButton->SetActive(Goon()->NextStep() == UpgradeStep::Essence);
    // Show reads the epaulette of the following rank, so it is skipped unless an essence step is
    // next.
    if (essenceButton->IsActive()) {
        essenceButton->Show();
    }
}

void GoonScreenScript::SetSlots() const {
    for (const ItemType type : ITEM_TYPES) {
        const Handle<ItemScript> item = Goon()->GetEquippedItem(type);
        const Button& slot = slots[static_cast<int>(type)];
        slot.Set("picture", item ? item->sprite : "");
        slot.Set("rarity", item ? item->data.baseRarity : 0);
        slot.Set("levelText", item ? LevelText(item->Level()) : "");
        // Set for filled slots as well: it tells whether a free item of this type exists, not
        // whether the slot is empty.
        slot.Set("itemAvailable", static_cast<bool>(ItemScript::FindBestFree(type)));
    }
    autoEquipButton.SetText(Goon()->IsFullyEquipped() ? Strings::AutoUnequip()
                                                      : Strings::AutoEquip());
}

void GoonScreenScript::SetBuildingBonusTexts() const {
    // The counter walks the business types in step with the texts, so their order has to match the
    // enum. A multiplier of 0.25 reads 25%.
    for (int type = 0; const Text& text : buildingBonusTexts) {
        const float multiplier =
            Goon()->data.GetBusinessMultiplier(static_cast<BusinessType>(type++));
        text.Set(ToTrimmedText(100 * multiplier) + "%");
    }
}

void GoonScreenScript::SetXPSlider() const {
    SetSliderValues(Goon()->Level(), Goon()->XP());
    // At the rarity's last level there is no next threshold to work towards, so the bar is shown
    // full and the caption replaced.
    if (IsAtRarityCap()) {
        xpSlider.SetValue(xpSlider.MaxValue());
        currValueCaption.Set(Strings::Maxed());
    }
}

// The bar is measured from the start of the level, the caption in total XP. With thresholds of 100
// and 250, 150 XP puts the bar at 50 of 150 and reads "150 / 250".
void GoonScreenScript::SetSliderValues(int level, int xp) const {
    const int start = GetXPForLevel(level);
    const int end = GetXPForLevel(level + 1);
    xpSlider.SetRange(0, end - start);
    xpSlider.SetValue(xp - start);
    currValueCaption.Set(fmt::format("{} / {}", xp, end));
}

Task<> GoonScreenScript::FillXPSlider(int oldLevel, int oldXP) {
    const int newXP = Goon()->XP();
    co_await Tween(XP_FILL_SECONDS, [=, this](float share) {
        // Stays on the old level's range, so the bar runs to its full end before SetXPSlider
        // switches to the new level. Interpolating in double keeps large XP exact, where a float
        // loses whole numbers above 16,777,216.
        SetSliderValues(oldLevel, ToInt(Lerp<double>(oldXP, newXP, share)));
    });
    SetXPSlider();
}

void GoonScreenScript::OnAutoEquipClick() {
    AudioController::PlaySound(Sound::EquipItem);
    AnalyticsManager::SendGoogleAnalytics("onAutoEquip");
    // Nothing is redrawn here: the screen refreshes through its OnAnyItemChanged subscription.
    if (Goon()->IsFullyEquipped()) {
        AnalyticsManager::SendGoogleAnalytics("onUnEquip");
        Goon()->UnequipAll();
    } else {
        Goon()->EquipBestFreeItems();
    }
}

REGISTER_COMPONENT(GoonScreenScript);

}  // namespace game
