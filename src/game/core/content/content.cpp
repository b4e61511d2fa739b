/*
 * Pays out rewards by looking up their type in one table of rules. A rule holds the function that
 * credits the amount and the particle effect that shows it, so a new kind of reward needs an entry
 * there rather than another branch. GiveReward handles a single reward, and GiveEach runs a group
 * of them to the end even when some throw.
 */
#include "game/core/content/content.h"

#include <exception>
#include <vector>

#include "game/cloud/records/record_json.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/shop/safes/safe_manager.h"

namespace game {
namespace {

using Credit = std::function<void(int amount)>;

// GiveReward passes the amount to credit unchanged; effect and alwaysFullSpray affect only what is
// shown.
struct RewardRule {
    Credit credit;
    ParticleEffect effect;
    bool alwaysFullSpray = false;  // Otherwise one icon flies for each that is given.
};

// A template because the wallet's methods differ in their parameter type, which is deduced from
// the method pointer. The int amount is converted on the call.
template <class Amount>
Credit ToWallet(void (MoneyManager::*add)(Amount)) {
    // The manager is looked up when a reward is paid, not when the table is built, so the table
    // holds no reference to a particular instance.
    return [add](int amount) { std::invoke(add, *MoneyManager::instance, amount); };
}

Credit Consumables(ConsumableType type) {
    return [type](int amount) { MoneyManager::instance->AddConsumable(type, amount); };
}

Credit Safes(ContentType kind) {
    return [kind](int amount) { SafeManager::instance->SafeOf(kind)->AddSafes(amount); };
}

// Rarity runs from 0 for common to 3 for legendary, for goons and items alike.
Credit Cards(CardKind kind, int rarity) {
    return [=](int amount) { Mechanic::AddDuplicates(kind, rarity, amount); };
}

const std::map<ContentType, RewardRule>& RewardRules() {
    using enum ContentType;
    using Effect = ParticleEffect;
    using Kind = ConsumableType;
    // Built on the first call and kept from then on, so GiveReward can hold a reference into it.
    // An entry without the third value sprays by amount.
    static const std::map<ContentType, RewardRule> rules = {
        {Cash, {ToWallet(&MoneyManager::AddCash), Effect::Cash, true}},
        {HoursOfCashProduction, {ToWallet(&MoneyManager::AddHoursOfCash), Effect::Cash, true}},
        {Torches, {ToWallet(&MoneyManager::AddTorches), Effect::Torches, true}},
        {HoursOfTorchProduction,
         {ToWallet(&MoneyManager::AddHoursOfTorches), Effect::Torches, true}},
        {Diamonds, {ToWallet(&MoneyManager::AddDiamonds), Effect::Diamonds, true}},
        {ContributionPoints,
         {ToWallet(&MoneyManager::AddContributionPoints), Effect::ClubContribution}},

        {Cash2HoursProduction, {Consumables(Kind::Cash2Hours), Effect::Cash2Hours}},
        {Cash4HoursProduction, {Consumables(Kind::Cash4Hours), Effect::Cash4Hours}},
        {Cash8HoursProduction, {Consumables(Kind::Cash8Hours), Effect::Cash8Hours}},
        {Torches2HoursProduction, {Consumables(Kind::Torches2Hours), Effect::Torches2Hours}},
        {Torches4HoursProduction, {Consumables(Kind::Torches4Hours), Effect::Torches4Hours}},
        {Torches8HoursProduction, {Consumables(Kind::Torches8Hours), Effect::Torches8Hours}},
        {RechargeConsumables, {Consumables(Kind::RechargeBatteries), Effect::FightCharge}},
        {GoonJailBailoutConsumables, {Consumables(Kind::GoonJailBailouts), Effect::Bailout}},
        {BuildingResumeConsumables, {Consumables(Kind::BuildingResumes), Effect::BuyOut}},
        {GoonabolicConsumables, {Consumables(Kind::Goonabolic), Effect::Broccoli}},
        {PVETakebackConsumables, {Consumables(Kind::PVETakebacks), Effect::PVETakeback}},

        {BronzeSafes, {Safes(BronzeSafes), Effect::BronzeSafe}},
        {SilverSafes, {Safes(SilverSafes), Effect::SilverSafe}},
        {GoldSafes, {Safes(GoldSafes), Effect::GoldSafe}},
        {DiamondSafes, {Safes(DiamondSafes), Effect::DiamondSafe}},
        {LesserItemSafes, {Safes(LesserItemSafes), Effect::LesserItemSafe}},
        {BetterItemSafes, {Safes(BetterItemSafes), Effect::GreaterItemSafe}},
        {ConsumableSafes, {Safes(ConsumableSafes), Effect::LesserConsumableSafe}},
        {LesserConsumableSafes, {Safes(LesserConsumableSafes), Effect::LesserConsumableSafe}},
        {GreaterConsumableSafes, {Safes(GreaterConsumableSafes), Effect::GreaterConsumableSafe}},

        {CommonGoonCards, {Cards(CardKind::Goon, 0), Effect::CommonCard}},
        {UncommonGoonCards, {Cards(CardKind::Goon, 1), Effect::UncommonCard}},
        {EpicGoonCards, {Cards(CardKind::Goon, 2), Effect::EpicCard}},
        {LegendaryGoonCards, {Cards(CardKind::Goon, 3), Effect::LegendaryCard}},
        {CommonItemCards, {Cards(CardKind::Item, 0), Effect::CommonCard}},
        {UncommonItemCards, {Cards(CardKind::Item, 1), Effect::UncommonCard}},
        {EpicItemCards, {Cards(CardKind::Item, 2), Effect::EpicCard}},
        {LegendaryItemCards, {Cards(CardKind::Item, 3), Effect::LegendaryCard}},
    };
    return rules;
}

}  // namespace

void Content::GiveReward() const {
    // Goon safes have a name and a picture, but there are none to own.
    if (contentType == ContentType::LesserGoonSafes ||
        contentType == ContentType::BetterGoonSafes) {
        return;
    }
    // Types are stored by number, so a value may match no entry here. It is then logged and
    // nothing is credited.
    const auto found = RewardRules().find(contentType);
    if (found == RewardRules().end()) {
        Log::Error("Content reward has no rule: {}", static_cast<int>(contentType));
        return;
    }
    const RewardRule& rule = found->second;
    // Credit comes before the particles: if it throws, no icons fly for a reward that was not
    // completed, and a failure in the display cannot prevent the credit.
    rule.credit(amount);
    // Three bronze safes send three icons, while any amount of cash sends MAX_PARTICLES.
    ParticleSystemManager::instance->InstantiateParticles(
        rule.effect, GameManager::instance->mainCanvas,
        rule.alwaysFullSpray ? ParticleSystemManager::MAX_PARTICLES : amount);
}

// If the first and third of three parts throw, all three still run: the third's error is reported
// in the loop and the first's is rethrown after it. An empty span does nothing.
void GiveEach(std::span<const std::function<void()>> parts) {
    std::exception_ptr first;
    for (const auto& give : parts) {
        try {
            give();
        } catch (...) {
            // Only one exception can leave the function, so the later ones must be reported here
            // or they would be lost.
            if (first) {
                ReportEscapedError(Describe(std::current_exception()));
            } else {
                first = std::current_exception();
            }
        }
    }
    // Must stay after the loop, since rethrowing inside it would skip the remaining parts.
    if (first) {
        std::rethrow_exception(first);
    }
}

void GiveEach(std::span<const Content> contents) {
    std::vector<std::function<void()>> parts;
    for (const Content& content : contents) {
        // Captures a reference to the caller's element instead of a copy. That holds because the
        // parts are run before this function returns.
        parts.emplace_back([&content] { content.GiveReward(); });
    }
    // The vector converts to a span of functions, so this picks the overload above and does not
    // call itself.
    GiveEach(parts);
}

void MapFields(FieldMapper& map, Content& content) {
    // The keys are spelled out apart from the members, so renaming a member need not change the
    // key it is mapped under.
    map("contentType", content.contentType);
    map("amount", content.amount);
}

}  // namespace game
