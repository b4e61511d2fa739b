#pragma once

#include <functional>
#include <span>

namespace game {

class FieldMapper;

// Stored by number.
enum class ContentType {
    Cash = 0,
    HoursOfCashProduction,
    Torches,
    HoursOfTorchProduction,
    Diamonds,
    Cash2HoursProduction,
    Cash4HoursProduction,
    Cash8HoursProduction,
    Torches2HoursProduction,
    Torches4HoursProduction,
    Torches8HoursProduction,
    ContributionPoints,

    BronzeSafes = 20,
    SilverSafes,
    GoldSafes,
    DiamondSafes,
    LesserItemSafes,
    BetterItemSafes,
    ConsumableSafes,
    LesserGoonSafes,
    BetterGoonSafes,
    LesserConsumableSafes,
    GreaterConsumableSafes,

    RechargeConsumables = 40,
    GoonJailBailoutConsumables,
    BuildingResumeConsumables,
    GoonabolicConsumables,
    PVETakebackConsumables,

    CommonGoonCards = 60,
    UncommonGoonCards,
    EpicGoonCards,
    LegendaryGoonCards,
    CommonItemCards,
    UncommonItemCards,
    EpicItemCards,
    LegendaryItemCards,
};

// One reward of an offer, a mail, a side hustle, the club shop or the trophy road.
struct Content {
    ContentType contentType = ContentType::Cash;
    int amount = 0;

    // Credits and saves the reward, and sprays its icons to where it is kept.
    void GiveReward() const;

    bool operator==(const Content&) const = default;
};

void MapFields(FieldMapper& map, Content& content);

// Gives every part of a gift, also when the news of an earlier part throws, so that none is lost:
// the first error goes on once all are given, and any later one is logged as escaped.
void GiveEach(std::span<const std::function<void()>> parts);
void GiveEach(std::span<const Content> contents);

}  // namespace game
