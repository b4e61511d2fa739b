/*
 * Answers questions about a consumable from one table with a row per type: its hours, name, icon,
 * information popup and colour. KindOf finds the row and most of the functions return one field of
 * it, while the amount held comes from the MoneyManager. Nothing is stored here apart from that
 * constant table.
 */
#include "game/shop/consumables/consumable_helper.h"

#include "game/core/art/sprite_manager.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"

namespace game::ConsumableHelper {
namespace {

struct Kind {
    // -1 for what is not a pack of hours; other code tests for a value above 0.
    int hours;
    Strings::Entry name;
    // A pointer to a member, not the icon itself: the table is a compile-time constant, while the
    // icon is read from the SpriteManager when asked for.
    std::string SpriteManager::*icon;
    InfoPopupType info;
    GradientBackgroundColor color;
};

const Kind& KindOf(ConsumableType type) {
    using enum InfoPopupType;
    using enum GradientBackgroundColor;
    using Art = SpriteManager;
    // Rows are found by position, so they must follow the order of ConsumableType. The compiler
    // does not notice two swapped rows, which would give both types the wrong name and icon.
    static constexpr std::array<Kind, CONSUMABLE_TYPE_COUNT> KINDS = {{
        {-1, Strings::RechargesBattery, &Art::fightCharges, RechargesInfo, White},
        {-1, Strings::JailBailout, &Art::bailOutCharges, JailBailoutsInfo, White},
        {-1, Strings::BuildingResume, &Art::resumeBuildingCharges, BuildingResumesInfo, White},
        {2, Strings::HoursOfCash, &Art::cash2Hours, TwoHoursOfCashInfo, Green},
        {4, Strings::HoursOfCash, &Art::cash4Hours, FourHoursOfCashInfo, Green},
        {8, Strings::HoursOfCash, &Art::cash8Hours, EightHoursOfCashInfo, Green},
        {2, Strings::HoursOfTorches, &Art::torches2Hours, TwoHoursOfTorchesInfo, Red},
        {4, Strings::HoursOfTorches, &Art::torches4Hours, FourHoursOfTorchesInfo, Red},
        {8, Strings::HoursOfTorches, &Art::torches8Hours, EightHoursOfTorchesInfo, Red},
        {-1, Strings::PVETakeback, &Art::pveTakeback, PVETakebackInfo, Gold},
        {-1, Strings::Goonabolic, &Art::goonabolic, GoonabolicInfo, White},
    }};
    // at() throws for a value outside the table instead of reading past it.
    return KINDS.at(static_cast<std::size_t>(type));
}

}  // namespace

int GetAmount(ConsumableType type) {
    return MoneyManager::instance->FindAmountOfConsumables(type);
}

int GetHours(ConsumableType type) {
    return KindOf(type).hours;
}

bool IsCashPack(ConsumableType type) {
    // Relies on the cash packs standing next to each other in the enum; a type inserted between
    // them would count as a cash pack too.
    return type >= ConsumableType::Cash2Hours && type <= ConsumableType::Cash8Hours;
}

bool IsUsedFromInventory(ConsumableType type) {
    // The hours cover the cash and torch packs, which leaves takebacks as the one type to name.
    return GetHours(type) > 0 || type == ConsumableType::PVETakebacks;
}

std::string GetScreenName(ConsumableType type) {
    const Kind& kind = KindOf(type);
    return kind.hours > 0 ? fmt::format("{} {}", kind.hours, kind.name()) : kind.name();
}

const std::string& GetIconForType(ConsumableType type) {
    return SpriteManager::Get().*KindOf(type).icon;
}

InfoPopupType GetInfoPopup(ConsumableType type) {
    return KindOf(type).info;
}

Color GetColor(ConsumableType type) {
    return ColorManager::GetGradientColor(KindOf(type).color);
}

}  // namespace game::ConsumableHelper
