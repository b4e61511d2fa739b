/*
 * Judges how well goons, items and city posts are used, and offers a way to the first problem
 * found for each factor. Assess runs one check per factor, and each returns either an empty
 * action, meaning that it is met, or one that leads to the trouble. The count of empty actions
 * then picks both the label and the colour.
 */
#include "game/city/quality/management_quality.h"

#include <algorithm>

#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/camera/camera_script.h"
#include "game/city/managers/city_man_screen_script.h"
#include "game/city/managers/city_man_script.h"
#include "game/city/managers/city_script.h"
#include "game/core/art/color_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/goons/lists/stuff_list_script.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"

namespace game {
namespace {

constexpr std::string_view QUALITY_LEVELS[] = {"TERRIBLE MANAGEMENT", "POOR MANAGEMENT",
                                               "MID MANAGEMENT", "GOOD MANAGEMENT",
                                               "GREAT MANAGEMENT"};

// An empty building counts against the player only while some goon is without work. With nobody to
// spare, or with no goons at all, the factor is met.
Action CheckWorkplaces(const GoonScript::List& goons) {
    if (std::ranges::all_of(goons, &GoonScript::IsEmployed)) {
        return {};
    }
    for (const auto& building : BuildingManager::instance->boughtBuildingsSortedByPrice) {
        if (!building->assignedGoon) {
            return
                [building] { CameraScript::instance->SetCurrentActiveCityWithBuilding(building); };
        }
    }
    return {};
}

// Each goon is counted for only one of his empty slots: the first that nobody before him lacks.
Action CheckItemsAndItemSlots(const GoonScript::List& goons) {
    std::array<Handle<GoonScript>, NUMBER_OF_ITEM_TYPES> lacking;
    for (const auto& goon : goons) {
        for (const ItemType type : ITEM_TYPES) {
            // With two goons who wear nothing, the first is noted for the first item type and the
            // second for the next type. The break is what moves each goon on after one slot.
            auto& first = lacking[static_cast<int>(type)];
            if (!first && !goon->GetEquippedItem(type)) {
                first = goon;
                break;
            }
        }
    }
    for (const ItemType type : ITEM_TYPES) {
        // A gap matters only if a free item of that type exists to fill it. The first such type in
        // the order of ITEM_TYPES wins.
        if (const auto goon = lacking[static_cast<int>(type)];
            goon && ItemScript::FindBestFree(type)) {
            return [goon] {
                ReferenceManager::instance->GoonsButton().Click();
                StuffListScript::instance->OpenScreen(goon);
            };
        }
    }
    return {};
}

Action CheckCityManagers(const GoonScript::List& goons) {
    // Managing means having a workplace that is not a building. IsEmployed is tested first because
    // the workplace is used right after it.
    const bool allManage = std::ranges::all_of(goons, [](const Handle<GoonScript>& goon) {
        return goon->IsEmployed() && !goon->workplace->IsABuilding();
    });
    if (allManage || !PlayerProfileManager::instance->CityManagersUnlocked()) {
        return {};
    }
    for (const auto& post : CityManScript::instance->posts) {
        // Finds a post whose two states disagree: unlocked but vacant, or locked but filled. A
        // locked, vacant post is in order.
        if (CityManScript::instance->IsUnlocked(post->workplaceId) != bool(post->assignedGoon)) {
            return [post] { CityManScreenScript::instance->LoadCityManScreen(post); };
        }
    }
    return {};
}

}  // namespace

ManagementQuality ManagementQuality::Assess() {
    const GoonScript::List goons = GoonScript::InstantiatedGoonScripts();
    // The order is that of the rows in the view. The last, empty action is the factor that is
    // always met.
    return {{CheckWorkplaces(goons), CheckItemsAndItemSlots(goons), CheckCityManagers(goons), {}}};
}

int ManagementQuality::FactorsMet() const {
    // An empty action converts to false, so logical_not counts the factors that need nothing.
    return static_cast<int>(std::ranges::count_if(takeMeThere, std::logical_not()));
}

std::string_view ManagementQuality::GetQualityLevel() const {
    // The count runs up to 4, which is why there are five labels. Three factors met give "GOOD
    // MANAGEMENT". The colour list needs an entry for each count too.
    return QUALITY_LEVELS[FactorsMet()];
}

Color ManagementQuality::GetQualityColor() const {
    return ColorManager::Colors().managementQualitySliderColors.at(FactorsMet());
}

}  // namespace game
