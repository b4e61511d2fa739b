/*
 * Turns the outcome of an opening into what the reward screens display. The main prize gets a card
 * with stats if it is new, or a duplicate card with dashes if it is not. The other prizes are
 * split into goons and items, where new ones get a slot apiece and duplicates are added up by
 * rarity. These slots share one running number, which staggers their animations. Consumables
 * become plain rows without animation.
 */
#include "game/shop/rewards/reward_holders.h"

#include "engine/text/text_tools.h"
#include "game/core/audio/audio_controller.h"
#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/cards/item_icon_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/shop/consumables/consumable_helper.h"
#include "game/shop/rewards/reward_slot_animation_script.h"

namespace game {

REGISTER_COMPONENT(SingleSafeRewardHolder);
REGISTER_COMPONENT(NineSafeRewardsHolder);
REGISTER_COMPONENT(ConsumableSafeRewardsHolder);

namespace {

// A prize without a goon is taken to be an item, so `item` must be set whenever `goon` is null.
CardKind KindOf(const Prize& prize) {
    return prize.goon ? CardKind::Goon : CardKind::Item;
}

// The card of a prize that the player has just gained, as wide as its holder.
void AddNewCard(const Prize& prize, const Object& holder) {
    const Object card = Object::Instantiate(prize.goon ? "GoonCard" : "ItemCard", holder);
    card.Set("width", holder.Size().x);
    if (prize.goon) {
        const auto icon = card.RequireComponent<GoonIconController>();
        // The card is drawn from the goon looked up by id, not from the prize's definition, and
        // the item branch does the same.
        icon->LoadAsSlotGoon(GoonScript::FindById(prize.goon->id));
        icon->SetType();
        icon->SetEpauletteInactive();
    } else {
        const auto icon = card.RequireComponent<ItemIconController>();
        icon->LoadAsSelectedInventoryItem(ItemScript::FindById(prize.item->id));
        icon->SetType();
    }
    card.RequireComponent<IconController>()->SetFrameUnopened(true);
    // The place of the level shows the name of the rarity here.
    card.Set("levelText", RarityToString(prize.Definition().baseRarity));
}

std::string StatText(float value, int decimals) {
    return ToText(static_cast<float>(Round(value, decimals)));
}

}  // namespace

void SingleSafeRewardHolder::Init(const Winnings& winnings) const {
    Self().Set("rarity", winnings.main.prize.Definition().baseRarity);
    Self().Set("prizeName", winnings.main.prize.Definition().name);
    Self().Set("moreToCome", winnings.openingTen);
    Self().Set("isItem", !winnings.main.prize.goon);
    torchesText.Set(fmt::format("+{}", winnings.mainTorches));
    if (winnings.main.isNew) {
        ShowNew(winnings.main);
    } else {
        ShowDuplicate(winnings.main.prize);
    }
    AudioController::PlaySound(winnings.main.isNew ? Sound::Victory : Sound::GoodEvent);
}

void SingleSafeRewardHolder::ShowNew(const WonPrize& won) const {
    AddNewCard(won.prize, prizeHolder);
    Self().Set("numCards", fmt::format("X<size=41>{}", won.cards));
    nameText.SetPlain(ToUpper(won.prize.Definition().name));

    // Both branches fill the same two values, so that goons and items share the formatting below.
    CombatStats stats;
    float cashBonus = 0;
    if (won.prize.goon) {
        const Handle<GoonScript> goon = GoonScript::FindById(won.prize.goon->id);
        stats = goon->TotalStats();
        cashBonus = goon->GetCashModifierWithoutBusinessString(true, true);
    } else {
        const Handle<ItemScript> item = ItemScript::FindById(won.prize.item->id);
        stats = item->Stats();
        // An item's cash bonus in percent is its level, so level 3 gives 3 percent.
        cashBonus = item->Level();
    }
    // Damage, armor and health are shown at a hundredth of their value, but the critical stat is
    // not scaled. A damage of 1250 becomes 12.5.
    dmgText.Set(StatText(stats.damage * 0.01f, 1));
    armText.Set(StatText(stats.armor * 0.01f, 2));
    crtText.Set(StatText(stats.critical, 1));
    hltText.Set(StatText(stats.health * 0.01f, 1));
    cashText.Set("+" + ToTrimmedText(cashBonus) + "%");
}

void SingleSafeRewardHolder::ShowDuplicate(const Prize& prize) const {
    const int rarity = prize.Definition().baseRarity;
    duplicateCard.SetSprite(CardSprite(KindOf(prize), rarity));
    nameText.Set(RarityToString(rarity) +
                 (prize.goon ? " GOON DUPLICATE CARD" : " ITEM DUPLICATE CARD"));
    // A duplicate has no stats to show, and the dashes replace whatever the template holds.
    for (const Text& text : {dmgText, armText, crtText, hltText, cashText}) {
        text.Set("-");
    }
}

void NineSafeRewardsHolder::Init(const Winnings& winnings) {
    // The order of these calls is the order of dealing: goons, then items, then the torches, which
    // take the number after the last slot. `slots` is not set back to 0 here, so this counts on a
    // fresh screen.
    FillSection(CardKind::Goon, winnings.others, goonsHolder);
    FillSection(CardKind::Item, winnings.others, itemsHolder);
    torchesText.Set(fmt::format("+{}", winnings.otherTorches));
    FindComponent<RewardSlotAnimationScript>("TorchesSlot")->StartAnimation(slots);
}

void NineSafeRewardsHolder::FillSection(CardKind kind, const std::vector<WonPrize>& prizes,
                                        const Object& holder) {
    // Indexed by rarity, and starts with zeros because the cards are added up below.
    Mechanic::CardCounts duplicates{};
    for (const WonPrize& won : prizes) {
        if (KindOf(won.prize) != kind) {
            continue;
        }
        if (won.isNew) {
            // A single card passes 0, which leaves the count text empty.
            AddNewCard(won.prize,
                       AddSlot(holder, won.cards > 1 ? won.cards : 0).Find("cardHolder"));
        } else {
            // Two duplicates of the same rarity with 3 and 4 cards end up in one slot that reads
            // 7.
            duplicates[won.prize.Definition().baseRarity] += won.cards;
        }
    }
    // Duplicates follow the new cards, with the highest rarity first.
    for (int rarity = NUMBER_OF_RARITIES - 1; rarity >= 0; --rarity) {
        if (duplicates[rarity] > 0) {
            const Object slot = AddSlot(holder, duplicates[rarity]);
            slot.Set("duplicateCard", CardSprite(kind, rarity));
            slot.Set("rarityName", RarityToString(rarity));
        }
    }
    // The parent is switched off along with its holder when the section got no slots.
    holder.Parent().SetActive(holder.ChildCount() > 0);
}

Object NineSafeRewardsHolder::AddSlot(const Object& holder, int count) {
    const Object slot = Object::Instantiate("PrizeSlot", holder);
    slot.Set("count", count > 0 ? fmt::format("X<size=72>{}", count) : "");
    // The slot takes the current number and leaves the next one for whatever is dealt after it.
    slot.RequireComponent<RewardSlotAnimationScript>()->StartAnimation(slots++);
    return slot;
}

void ConsumableSafeRewardsHolder::Init(const ConsumablesPackage& package) const {
    Value::List rows;
    // Rows follow the display order, and a type that is not listed there gets no row.
    for (const ConsumableType type : ConsumableHelper::DISPLAY_ORDER) {
        if (package[type] != 0) {
            rows.push_back(Value::Record{{"icon", ConsumableHelper::GetIconForType(type)},
                                         {"name", ConsumableHelper::GetScreenName(type)},
                                         {"count", fmt::format("X{}", package[type])}});
        }
    }
    Self().Set("rows", rows);
    AudioController::PlaySound(Sound::GoodEvent);
}

}  // namespace game
