#pragma once

#include "game/goons/model/goon_script.h"
#include "game/goons/screens/essence_button.h"
#include "game/goons/screens/screen_script.h"

namespace game {

// The screen of one owned goon: its rank, its XP, its worth to businesses and its four slots.
class GoonScreenScript : public ScreenScript {
public:
    static inline Handle<GoonScreenScript> instance;

    using ScreenScript::ScreenScript;

    // Empty while the screen is closed.
    Handle<GoonScript> Goon() const;

    CardKind Kind() const override { return CardKind::Goon; }
    void UpdateUI() override;

private:
    void OnCreated() override;
    void OnDisabled() override;

    void GainLevel() override;
    void SetStats() override;

    void SetEssenceImage();
    void SetSlots() const;
    void SetBuildingBonusTexts() const;
    void SetXPSlider() const;
    void SetSliderValues(int level, int xp) const;
    Task<> FillXPSlider(int oldLevel, int oldXP);

    void OnAutoEquipClick();

    bool showDetailedStats = false;  // The goon's own stats and its items', apart.
    Task<> sliderAnimation;
    Handle<GoonScript> animatedGoon;

    Handle<EssenceButton> essenceButton = FindComponent<EssenceButton>("essenceButton");
    Image essenceLevelImage = Find<Image>("essenceLevelImage");
    Text essenceLevelText = Find<Text>("essenceLevelText");
    Slider xpSlider = Find<Slider>("xpSlider");
    Text currValueCaption = Find<Text>("currValueCaption");
    Button autoEquipButton = Find<Button>("autoEquipButton");
    Object inventory = Find("InventoryList");
    Object renamePopup = Find("RenameGoon");

    // By item type, and by business type.
    std::vector<Button> slots{Find<Button>("headSlot"), Find<Button>("chestSlot"),
                              Find<Button>("legSlot"), Find<Button>("weaponSlot")};
    std::vector<Text> buildingBonusTexts{Find<Text>("legalBuildingBonusText"),
                                         Find<Text>("semiLegalBuildingBonusText"),
                                         Find<Text>("illegalBuildingBonusText")};
};

}  // namespace game
