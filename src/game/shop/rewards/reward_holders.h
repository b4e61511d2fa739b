#pragma once

#include "game/goons/mechanic/mechanic.h"
#include "game/prelude.h"
#include "game/shop/safes/safe_opening.h"

// Fill the three reward screens.
namespace game {

// One prize, large: a new goon or item with its stats, or the duplicate card that it became.
class SingleSafeRewardHolder : public Component {
public:
    using Component::Component;

    void Init(const Winnings& winnings) const;

private:
    void ShowNew(const WonPrize& won) const;
    void ShowDuplicate(const Prize& prize) const;

    Object prizeHolder = Find("prizeHolder");
    Image duplicateCard = Find<Image>("duplicateCard");
    Text nameText = Find<Text>("nameText");
    Text dmgText = Find<Text>("dmgText");
    Text armText = Find<Text>("armText");
    Text crtText = Find<Text>("crtText");
    Text hltText = Find<Text>("hltText");
    Text cashText = Find<Text>("cashText");
    Text torchesText = Find<Text>("torchesText");
};

// The other prizes: a card for each that is new, and the duplicates counted by rarity.
class NineSafeRewardsHolder : public Component {
public:
    using Component::Component;

    void Init(const Winnings& winnings);

private:
    void FillSection(CardKind kind, const std::vector<WonPrize>& prizes, const Object& holder);
    Object AddSlot(const Object& holder, int count);

    int slots = 0;
    Object goonsHolder = Find("GoonsContainer");
    Object itemsHolder = Find("ItemsContainer");
    Text torchesText = Find<Text>("torchesText");
};

// A cell for each kind of consumable that was won.
class ConsumableSafeRewardsHolder : public Component {
public:
    using Component::Component;

    void Init(const ConsumablesPackage& package) const;
};

}  // namespace game
