#pragma once

#include <string>

#include "game/core/art/color_manager.h"
#include "game/core/wallet/consumable_type.h"
#include "game/shell/popups/info_popup_type.h"

// What each consumable is called and looks like.
namespace game::ConsumableHelper {

// As the inventory and the reward screen list them.
inline constexpr ConsumableType DISPLAY_ORDER[] = {
    ConsumableType::GoonJailBailouts,  ConsumableType::BuildingResumes,
    ConsumableType::RechargeBatteries, ConsumableType::Goonabolic,
    ConsumableType::PVETakebacks,      ConsumableType::Cash2Hours,
    ConsumableType::Cash4Hours,        ConsumableType::Cash8Hours,
    ConsumableType::Torches2Hours,     ConsumableType::Torches4Hours,
    ConsumableType::Torches8Hours,
};

int GetAmount(ConsumableType type);

// Hours of production; -1 for what is not a pack of them.
int GetHours(ConsumableType type);
bool IsCashPack(ConsumableType type);

// The others are spent where they are needed: at a cell, a building, a fight or a goon.
bool IsUsedFromInventory(ConsumableType type);

// With the hours of a pack: "4 HOURS OF CASH".
std::string GetScreenName(ConsumableType type);
const std::string& GetIconForType(ConsumableType type);
InfoPopupType GetInfoPopup(ConsumableType type);
engine::Color GetColor(ConsumableType type);

}  // namespace game::ConsumableHelper
