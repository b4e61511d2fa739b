/*
 * Lists the particle effects and gives each the name that its data row must carry. An effect's
 * number is also its row's index, counted from 0, so the enum, the names and
 * data/core/particles.json must change together.
 */
#pragma once

#include <string_view>

namespace game {

// What a spray shows and where it flies, in the order of data/core/particles.json.
enum class ParticleEffect {
    Cash,
    Torches,
    Diamonds,
    // Flies to the manager's contributionAttractor instead of its row's attractor while one is
    // set.
    ClubContribution,
    BronzeSafe,
    SilverSafe,
    GoldSafe,
    DiamondSafe,
    LesserItemSafe,
    GreaterItemSafe,
    LesserConsumableSafe,
    GreaterConsumableSafe,
    FightCharge,
    Bailout,
    BuyOut,
    Cash2Hours,
    Cash4Hours,
    Cash8Hours,
    Torches2Hours,
    Torches4Hours,
    Torches8Hours,
    PVETakeback,
    Broccoli,
    // Cards differ here by rarity alone, with no split between goon and item cards.
    CommonCard,
    UncommonCard,
    EpicCard,
    // This is number 26, so the data needs 27 rows. An effect put in before this one shifts the
    // numbers after it, and its row must go in at the same place.
    LegendaryCard,
};

// As the rows of the data name them.
constexpr std::string_view NameOf(ParticleEffect effect) {
    // Without a default, compilers can warn when a new effect has no case.
    switch (effect) {
        case ParticleEffect::Cash:
            return "Cash";
        case ParticleEffect::Torches:
            return "Torches";
        case ParticleEffect::Diamonds:
            return "Diamonds";
        case ParticleEffect::ClubContribution:
            return "ClubContribution";
        case ParticleEffect::BronzeSafe:
            return "BronzeSafe";
        case ParticleEffect::SilverSafe:
            return "SilverSafe";
        case ParticleEffect::GoldSafe:
            return "GoldSafe";
        case ParticleEffect::DiamondSafe:
            return "DiamondSafe";
        case ParticleEffect::LesserItemSafe:
            return "LesserItemSafe";
        case ParticleEffect::GreaterItemSafe:
            return "GreaterItemSafe";
        case ParticleEffect::LesserConsumableSafe:
            return "LesserConsumableSafe";
        case ParticleEffect::GreaterConsumableSafe:
            return "GreaterConsumableSafe";
        case ParticleEffect::FightCharge:
            return "FightCharge";
        case ParticleEffect::Bailout:
            return "Bailout";
        case ParticleEffect::BuyOut:
            return "BuyOut";
        case ParticleEffect::Cash2Hours:
            return "Cash2Hours";
        case ParticleEffect::Cash4Hours:
            return "Cash4Hours";
        case ParticleEffect::Cash8Hours:
            return "Cash8Hours";
        case ParticleEffect::Torches2Hours:
            return "Torches2Hours";
        case ParticleEffect::Torches4Hours:
            return "Torches4Hours";
        case ParticleEffect::Torches8Hours:
            return "Torches8Hours";
        case ParticleEffect::PVETakeback:
            return "PVETakeback";
        case ParticleEffect::Broccoli:
            return "Broccoli";
        case ParticleEffect::CommonCard:
            return "CommonCard";
        case ParticleEffect::UncommonCard:
            return "UncommonCard";
        case ParticleEffect::EpicCard:
            return "EpicCard";
        case ParticleEffect::LegendaryCard:
            return "LegendaryCard";
    }
    // Reached only by a number that stands for no effect; the empty name tells it apart from the
    // real ones.
    return {};
}

}  // namespace game
