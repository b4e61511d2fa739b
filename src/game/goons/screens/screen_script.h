#pragma once

#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/goon_item.h"
#include "game/goons/screens/item_goon_screen_scene_controller.h"
#include "game/goons/screens/screen_queue.h"
#include "game/goons/screens/star_up_button.h"
#include "game/prelude.h"

namespace game {

// What the goon screen and the item screen share (DetailScreen.qml): one owned thing on a stage,
// its stats, the button for its next step, and arrows to its neighbours in the list.
class ScreenScript : public Component {
public:
    using Component::Component;

    template <class Script>
    void Open(Handle<Script> shown, const std::vector<Handle<Script>>& list) {
        OpenQueue({{list.begin(), list.end()}, shown});
    }

    GoonItem& Shown() const { return *screenQueue.CurrentItem(); }
    virtual CardKind Kind() const = 0;

    // Buys one level. A star-up or an essence step ends with this, once its own price is paid.
    void BuyUpgrade(UpgradeStep step);

    virtual void UpdateUI();

    const Button upgradeButton = Find<Button>(Property<std::string>("upgradeName"));

protected:
    void OnCreated() override;
    void OnDisabled() override;

    // Tries for one more level, which a cap may refuse.
    virtual void GainLevel() = 0;
    virtual void SetStats() = 0;

    // `next` and the cash bonus of the next level are left out at the rarity's last level.
    void ShowStats(const CombatStats& now, const CombatStats& next, float cashBonus,
                   const CombatStats& items = {}, float itemsCashBonus = 0) const;
    bool IsAtRarityCap() const;

    // With the sound of an ordinary click.
    void OnClick(std::string_view buttonName, Action action);

    ScreenQueue<Handle<GoonItem>> screenQueue;

private:
    void OpenQueue(ScreenQueue<Handle<GoonItem>> queue);
    void Step(bool moveRight);
    void Close();
    void UpdateUpgradeButton();

    Task<> noTorchesPanel;

    Handle<ItemGoonScreenSceneController> scene =
        FindComponent<ItemGoonScreenSceneController>("detailStage");
    Handle<StarUpButton> starUpButton = FindComponent<StarUpButton>("starUpButton");
    Button leftArrow = Find<Button>("leftArrow");
    Button rightArrow = Find<Button>("rightArrow");
    Text nameText = Find<Text>("nameText");
    Text levelText = Find<Text>("levelText");
    Text goonPowerText = Find<Text>("goonPowerText");
    Text cardsText = Find<Text>("cardsText");
    Image cardsImage = Find<Image>("cardsImage");
    Text cashModifierText = Find<Text>("cashModifierText");
    std::vector<Text> statTexts{Find<Text>("dmgText"), Find<Text>("armText"), Find<Text>("crtText"),
                                Find<Text>("hltText")};
};

}  // namespace game
