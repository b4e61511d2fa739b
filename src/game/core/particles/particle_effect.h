#pragma once

namespace game {

// What a spray shows and where it flies, in the order of data/core/particles.json.
enum class ParticleEffect {
    Cash,
    Torches,
    Diamonds,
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
    CommonCard,
    UncommonCard,
    EpicCard,
    LegendaryCard,
};

}  // namespace game
