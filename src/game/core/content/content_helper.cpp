/*
 * Gives rewards their names, pictures and safe tiers. Two compile-time tables hold the names and
 * the pairing of tiers with types, while the pictures come from data/core/content.json and are
 * shared between calls. The name table is searched from both ends: by type for the text a player
 * sees, and by data spelling when a data file is parsed. The picture file goes through that same
 * parser, so its rows must spell their types as the name table does.
 */
#include "game/core/content/content_helper.h"

#include <algorithm>
#include <map>
#include <variant>

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "game/core/text/strings.h"

namespace game::ContentHelper {
namespace {

using enum ContentType;

// Holds the entries themselves, not their text: calling an entry yields the text, so a constexpr
// table can hold them and the wording is fetched at each use.
struct Translated {
    Strings::Entry singular;
    Strings::Entry plural;
};

struct ContentNames {
    ContentType contentType;
    // Matched exactly, capitals included, so a spelling changed here must be changed in the data
    // files as well.
    std::string_view inDataFiles;
    std::variant<Translated, std::string_view> shown;  // A fixed name gains an "S" in the plural.
};

// Both lookups take the first match, so a type or spelling should stand here only once. A type
// left out cannot be read from data and shows the SomethingsWrong text. Cash gives the same entry
// for both forms, so its wording ignores the amount.
constexpr ContentNames NAMES[] = {
    {Cash, "Cash", Translated{Strings::Cash, Strings::Cash}},
    {HoursOfCashProduction, "HoursOfCashProduction",
     Translated{Strings::HourOfCash, Strings::HoursOfCash}},
    {Torches, "Torches", Translated{Strings::Torch, Strings::Torches}},
    {HoursOfTorchProduction, "HoursOfTorchProduction",
     Translated{Strings::HourOfTorches, Strings::HoursOfTorches}},
    {Diamonds, "Diamonds", Translated{Strings::Diamond, Strings::Diamonds}},
    {Cash2HoursProduction, "Cash2HoursProduction", "CASH 2H CONSUMABLE"},
    {Cash4HoursProduction, "Cash4HoursProduction", "CASH 4H CONSUMABLE"},
    {Cash8HoursProduction, "Cash8HoursProduction", "CASH 8H CONSUMABLE"},
    {Torches2HoursProduction, "Torches2HoursProduction", "TORCHES 2H CONSUMABLE"},
    {Torches4HoursProduction, "Torches4HoursProduction", "TORCHES 4H CONSUMABLE"},
    {Torches8HoursProduction, "Torches8HoursProduction", "TORCHES 8H CONSUMABLE"},
    {ContributionPoints, "ContributionPoints", "CONTRIBUTION POINT"},
    {BronzeSafes, "BronzeSafes", Translated{Strings::BronzeSafe, Strings::BronzeSafes}},
    {SilverSafes, "SilverSafes", Translated{Strings::SilverSafe, Strings::SilverSafes}},
    {GoldSafes, "GoldSafes", Translated{Strings::GoldSafe, Strings::GoldSafes}},
    {DiamondSafes, "DiamondSafes", Translated{Strings::DiamondSafe, Strings::DiamondSafes}},
    {LesserItemSafes, "LesserItemSafes",
     Translated{Strings::LesserItemSafe, Strings::LesserItemSafes}},
    {BetterItemSafes, "BetterItemSafes",
     Translated{Strings::BetterItemSafe, Strings::BetterItemSafes}},
    {ConsumableSafes, "ConsumableSafes", "LESSER CONSUMABLE SAFE"},
    {LesserGoonSafes, "LesserGoonSafes",
     Translated{Strings::LesserGoonSafe, Strings::LesserGoonSafes}},
    {BetterGoonSafes, "BetterGoonSafes",
     Translated{Strings::BetterGoonSafe, Strings::BetterGoonSafes}},
    {LesserConsumableSafes, "LesserConsumableSafes", "LESSER CONSUMABLE SAFE"},
    {GreaterConsumableSafes, "GreaterConsumableSafes", "GREATER CONSUMABLE SAFE"},
    {RechargeConsumables, "RechargeConsumables", Translated{Strings::Recharge, Strings::Recharges}},
    {GoonJailBailoutConsumables, "GoonJailBailoutConsumables",
     Translated{Strings::JailBailout, Strings::JailBailouts}},
    {BuildingResumeConsumables, "BuildingResumeConsumables",
     Translated{Strings::BuildingResume, Strings::BuildingResumes}},
    {GoonabolicConsumables, "GoonabolicConsumables", "GOONABOLIC"},
    {PVETakebackConsumables, "PVETakebackConsumables", "PVE TAKEBACK"},
    {CommonGoonCards, "CommonGoonCards", "COMMON GOON CARD"},
    {UncommonGoonCards, "UncommonGoonCards", "UNCOMMON GOON CARD"},
    {EpicGoonCards, "EpicGoonCards", "EPIC GOON CARD"},
    {LegendaryGoonCards, "LegendaryGoonCards", "LEGENDARY GOON CARD"},
    {CommonItemCards, "CommonItemCards", "COMMON ITEM CARD"},
    {UncommonItemCards, "UncommonItemCards", "UNCOMMON ITEM CARD"},
    {EpicItemCards, "EpicItemCards", "EPIC ITEM CARD"},
    {LegendaryItemCards, "LegendaryItemCards", "LEGENDARY ITEM CARD"},
};

// Where a tier or a type stands twice, its first pair holds.
constexpr std::pair<SafeTier, ContentType> SAFES[] = {
    {SafeTier::Bronze, BronzeSafes},
    {SafeTier::Silver, SilverSafes},
    {SafeTier::Gold, GoldSafes},
    {SafeTier::Diamond, DiamondSafes},
    {SafeTier::LesserItem, LesserItemSafes},
    {SafeTier::GreaterItem, BetterItemSafes},
    {SafeTier::LesserGoon, LesserGoonSafes},
    {SafeTier::GreaterGoon, BetterGoonSafes},
    {SafeTier::GreaterConsumable, GreaterConsumableSafes},
    {SafeTier::LesserConsumable, LesserConsumableSafes},
    {SafeTier::LesserConsumable, ConsumableSafes},
    {SafeTier::Consumable, LesserConsumableSafes},
};

struct ContentTypeSprite {
    ContentSprites plain;
    // Takes the place of plain.sprite when the ribbon is wanted; the background and text position
    // serve both variants.
    std::string spriteRibbon;
};

std::map<ContentType, ContentTypeSprite> ReadContentTypeSprites() {
    std::map<ContentType, ContentTypeSprite> rows;
    for (const auto& row : engine::DataNode::Load("data/core/content.json").Items()) {
        const ContentSprites plain = {.sprite = row["sprite"].Text(),
                                      .backgroundSprite = row["backgroundSprite"].Text(),
                                      .textPosition = row["textPosition"].AsVec2()};
        // Insert leaves an existing key alone, so of two rows for one type the first counts.
        rows.insert({ReadContentType(row["contentType"]), {plain, row["spriteRibbon"].Text()}});
    }
    return rows;
}

// Returns a copy, so callers can alter the result without touching the shared map. A type without
// a row is no error here.
ContentTypeSprite SpritesOf(ContentType contentType) {
    static const engine::FreshlyRead<std::map<ContentType, ContentTypeSprite>> read(
        ReadContentTypeSprites);
    const auto& contentTypeSprites = read.Get();
    const auto found = contentTypeSprites.find(contentType);
    return found == contentTypeSprites.end() ? ContentTypeSprite() : found->second;
}

}  // namespace

// Every amount but 1 takes the plural, 0 included. With a fixed name, 1 of CommonItemCards gives
// "COMMON ITEM CARD" and 3 give "COMMON ITEM CARDS".
std::string GetContentTypeString(ContentType contentType, int amount) {
    const auto* names = std::ranges::find(NAMES, contentType, &ContentNames::contentType);
    if (names == std::end(NAMES)) {
        return Strings::SomethingsWrong();
    }
    if (const auto* translated = std::get_if<Translated>(&names->shown)) {
        return amount == 1 ? translated->singular() : translated->plural();
    }
    return std::string(std::get<std::string_view>(names->shown)) + (amount == 1 ? "" : "S");
}

ContentSprites GetContentTypeAndBackgroundSprites(ContentType contentType) {
    return SpritesOf(contentType).plain;
}

ContentSprites GetContentTypeAndBackgroundSpritesWithRibbon(ContentType contentType) {
    auto [sprites, spriteRibbon] = SpritesOf(contentType);
    // There is no fall-back to the plain picture: a row with an empty ribbon name gives an empty
    // sprite here.
    sprites.sprite = spriteRibbon;
    return sprites;
}

ContentType SafeTierToContentType(SafeTier safeTier) {
    // LesserConsumable stands twice and gives LesserConsumableSafes, whose pair comes before that
    // of ConsumableSafes.
    for (const auto& [tier, type] : SAFES) {
        if (tier == safeTier) {
            return type;
        }
    }
    return BronzeSafes;
}

SafeTier ContentTypeToSafeTier(ContentType contentType) {
    // A round trip can change the tier: Consumable maps to LesserConsumableSafes, which stands
    // first beside LesserConsumable and so comes back as that.
    for (const auto& [tier, type] : SAFES) {
        if (type == contentType) {
            return tier;
        }
    }
    return SafeTier::Bronze;
}

ContentType ReadContentType(const engine::DataNode& node) {
    const auto* names = std::ranges::find(NAMES, node.Text(), &ContentNames::inDataFiles);
    // The check must come before names is used, since a spelling that is not found leaves it at
    // the end of the table, where there is no row to read.
    node.Require(names != std::end(NAMES), "is not a kind of reward");
    return names->contentType;
}

Content ReadContent(const engine::DataNode& node) {
    // Braces evaluate from left to right, so the type is checked before the amount is read.
    return {ReadContentType(node["contentType"]), node["amount"].Int()};
}

}  // namespace game::ContentHelper
